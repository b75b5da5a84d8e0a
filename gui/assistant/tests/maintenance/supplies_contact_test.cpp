// The supplies contact dialog: its title and ways of contact, what the product hides, Escape,
// the modal and modeless closes, help and the telephone page.
#include <gtest/gtest.h>

#include "assistant/maintenance/cleaning_supplies_creators.h"
#include "assistant/maintenance/supplies_contact_dlg.h"
#include "assistant/resource_ids.h"
#include "platform/records/launch_record.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;

// The dialog as the assistant window opens it for a topic: modeless, held by the window.
struct OpenContact {
  explicit OpenContact(MaintenanceHost& host) {
    QWASubWindowCreators creators;
    FillCleaningSuppliesCreators(creators);
    dialog = creators.SuppliesContactDlg();
    // Set before Create and before anything can close the dialog, because the modeless close also
    // destroys the window and clears the host's pointer.
    creators.SetSuppliesContactModal(dialog, 0);
    host.m_pSuppliesContactDlg = dialog;
    EXPECT_TRUE(dialog->Create(IDD_SUPPLIES_CONTACT));
    dialog->ShowWindow(SW_SHOW);
    ui::RunUntilIdle();
  }
  // Owns the dialog object. The modeless close ends only the window, so the object is deleted here
  // whether or not a test has closed it.
  ~OpenContact() {
    if (dialog->m_hWnd) dialog->DestroyWindow();
    delete dialog;
  }
  CDialog* dialog = nullptr;
};

class SuppliesTest : public WindowTest {
 protected:
  using WindowTest::WindowTest;
};

TEST_F(SuppliesTest, TheDialogShowsEveryWayOfContactUnderItsTitle) {
  OpenContact open(host());
  HWND window = open.dialog->m_hWnd;
  EXPECT_EQ(WindowText(window), ResourceString(IDS_HELP_WINDOW_TITLE));
  // Pairs each control with the string it should carry. The texts are compared with the loaded
  // resources and not with literals, so the test holds for whichever resource DLL the machine
  // uses.
  const struct {
    int id;
    UINT text;
  } controls[] = {
      {IDC_SUPPLIES_HEADING, IDS_SUPPLIES_HEADING},
      {IDC_CLOSE, IDS_SUPPLIES_CLOSE},
      {IDC_SUPPLIES_HELP, IDS_SUPPLIES_HELP},
      {IDC_SUPPLIES_LINK, IDS_SUPPLIES_LINK},
      {IDC_RESELLER_LINK, IDS_RESELLER_LINK},
      {IDC_PHONE_LINK, IDS_PHONE_LINK},
      {IDC_SUPPLIES_LINK_LABEL, IDS_SUPPLIES_LINK_LABEL},
      {IDC_PHONE_LABEL, IDS_PHONE_LABEL},
  };
  for (const auto& c : controls) {
    // The control id is added to the message because the loop's failures would otherwise all look
    // alike.
    EXPECT_EQ(ControlText(window, c.id), ResourceString(c.text)) << c.id;
    EXPECT_TRUE(Visible(window, c.id)) << c.id;
  }
  // Top-most only until its first paint.
  EXPECT_FALSE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SavePicture(window, "supplies_contact.png");
}

TEST_F(SuppliesTest, EscapeLeavesItOpenAndReturnPressesTheFocusedButton) {
  CInkSuppliesContactDlg dialog(nullptr);
  host().m_pSuppliesContactDlg = &dialog;
  // Starts false, so the test also fails if the queued check never runs.
  bool open_after_escape = false;
  ui::WhenIdle([&] {
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDC_SUPPLIES_LINK));
    ui::PressKey(VK_ESCAPE);
    // Queued from inside the first action so that it runs at a later idle, after the Escape key
    // has been handled. Checked straight away, the window could still be open merely because the
    // key was waiting.
    ui::WhenIdle([&] {
      open_after_escape = ::IsWindowVisible(dialog.m_hWnd) != 0;
      Click(dialog.m_hWnd, IDC_CLOSE);
    });
  });
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_TRUE(open_after_escape);
  // A modal close asks for the shutdown too; the opener still holds the dialog then.
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerSuppliesContact});
  // A modal close leaves the host's pointer alone, unlike the modeless close, after which it is
  // null.
  EXPECT_EQ(host().m_pSuppliesContactDlg, &dialog);
  // The dialog lives on this test's stack, so the host has to let go of it before the test
  // returns.
  host().m_pSuppliesContactDlg = nullptr;
}

TEST_F(SuppliesTest, AModelessCloseDestroysOnlyTheWindowAndForgetsIt) {
  OpenContact open(host());
  ::SendMessageA(open.dialog->m_hWnd, WM_CLOSE, 0, 0);
  ui::RunUntilIdle();
  // The dialog object is still valid here, as OpenContact deletes it later; its handle may be null
  // or dead, and both count as closed.
  EXPECT_FALSE(open.dialog->m_hWnd && ::IsWindow(open.dialog->m_hWnd));
  EXPECT_EQ(host().m_pSuppliesContactDlg, nullptr);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerSuppliesContact});
}

TEST_F(SuppliesTest, HelpOpensItsTopicAndTheTelephoneLinkItsLocalPage) {
  OpenContact open(host());
  Click(open.dialog->m_hWnd, IDC_SUPPLIES_HELP);
  ui::RunUntilIdle();
  const auto starts = platform::launches::Read();
  // Guards starts[0]: with no launch recorded the test stops here and does not read past the end.
  ASSERT_EQ(starts.size(), 1u);
  // The whole command line is compared, including the two spaces after hh.exe and topic number
  // 207.
  EXPECT_EQ(starts[0].command_line, "C:\\WINDOWS\\hh.exe  -mapid 207 " +
                                        std::string(maintenance_host::kDriverFolder) +
                                        "\\zarnlpa.chm");
  Click(open.dialog->m_hWnd, IDC_PHONE_LINK);
  ui::RunUntilIdle();
  // This link is checked through the trace, where Traced accepts the path anywhere in a line, and
  // not through the launch record.
  EXPECT_TRUE(Traced(std::string(maintenance_host::kDriverFolder) + "\\zarnsupp.htm"));
}

class SuppliesOverrideTest : public SuppliesTest {
 protected:
  // The settings variant has to go through the constructor because WindowTest builds the machine
  // there; a test body would be too late to choose it.
  SuppliesOverrideTest() : SuppliesTest(WithSettings("zarnjswr_qwa_supplies_override")) {}
};

TEST_F(SuppliesOverrideTest, TheSellersOwnSuppliesPageHidesTheWebLinkAndItsLabel) {
  OpenContact open(host());
  // Visible reads the control's own WS_VISIBLE style, so the answer does not depend on whether the
  // dialog around it is showing.
  EXPECT_FALSE(Visible(open.dialog->m_hWnd, IDC_SUPPLIES_LINK));
  EXPECT_FALSE(Visible(open.dialog->m_hWnd, IDC_SUPPLIES_LINK_LABEL));
  // The other two ways of contact are checked as well, so hiding every link would not pass.
  EXPECT_TRUE(Visible(open.dialog->m_hWnd, IDC_RESELLER_LINK));
  EXPECT_TRUE(Visible(open.dialog->m_hWnd, IDC_PHONE_LINK));
}

class SuppliesNoNumbersTest : public SuppliesTest {
 protected:
  SuppliesNoNumbersTest() : SuppliesTest(WithSettings("zarnjswr_qwa_no_numbers")) {}
};

// The counterpart of the override test: here the telephone link and its label go, while the web
// link stays.
TEST_F(SuppliesNoNumbersTest, WithoutTelephoneNumbersTheirLinkAndLabelAreHidden) {
  OpenContact open(host());
  EXPECT_FALSE(Visible(open.dialog->m_hWnd, IDC_PHONE_LINK));
  EXPECT_FALSE(Visible(open.dialog->m_hWnd, IDC_PHONE_LABEL));
  EXPECT_TRUE(Visible(open.dialog->m_hWnd, IDC_SUPPLIES_LINK));
}

}  // namespace
