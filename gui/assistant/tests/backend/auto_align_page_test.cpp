// The automatic alignment page: its instructions by product, Back and Next through the printer
// check, and its look.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

class AutoAlignPageTest : public BackendTest {
 protected:
  // The base class sets up the machine before this body runs, so D: already counts as a CD drive
  // when the two files are written. They have to be there before ShownPage makes the sheet,
  // because the sheet's constructor decides whether the language page is needed.
  AutoAlignPageTest()
      : BackendTest(Settings("zarnjswr_backend_auto", "[Drives]\nC=fixed\nD=cdrom\n")) {
    // A CD offering an application without the installed language: a language page.
    WriteFile("D:\\qvxcd1.id", "");
    WriteFile("D:\\photo\\German\\setup.exe", "");
    host().m_bPromptInstallAlignment = 1;
  }
  // Topic 400 with the prompt set in the constructor puts the alignment page at index 1. The sheet
  // stays in sheet_, so the tests read the active index from there after a click.
  CInstallBackendAutoAlignPage2& ShownPage() {
    CInstallBackendWizardSheet& sheet = MakeSheet(400);
    sheet.ShowPageNumber(1);
    auto* page = dynamic_cast<CInstallBackendAutoAlignPage2*>(sheet.GetActivePage());
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Sends the page the notification a real button press would give its parent. SendMessage returns
  // only after the handler has run, so expectations can follow the click directly.
  static void Click(CWnd& page, CWnd& button) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(button.GetDlgCtrlID(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button.m_hWnd));
  }

 public:
  // Public and static because the tests built on OwnSheetTest, which does not derive from this
  // class, call it too.
  static std::string Text(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return std::string(text);
  }
};

TEST_F(AutoAlignPageTest, BackWithThePrinterNotReadyTellsWhyAndStays) {
  CInstallBackendAutoAlignPage2& page = ShownPage();
  // The fixture sets port type 3, with which Back is allowed. Type 9 makes the printer check fail:
  // one message is reported and the sheet stays at index 1.
  host().m_PortInfo.iPortType = 9;
  Click(page, page.m_BackButton);
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_NO_CONNECTION});
  EXPECT_EQ(sheet_->GetActiveIndex(), 1);
  host().m_PortInfo.iPortType = 3;
  Click(page, page.m_BackButton);
  EXPECT_EQ(sheet_->GetActiveIndex(), 0);
}

TEST_F(AutoAlignPageTest, NextGoesPastTheLanguagePageWhenTheApplicationsAreInstalled) {
  CInstallBackendAutoAlignPage2& page = ShownPage();
  ASSERT_EQ(skipDialog, 0);
  // The flags are set after the sheet was built with skipDialog at 0, so the page at index 2 is in
  // the sheet and the decision to pass over it falls at the click: from 1 straight to 3.
  for (int* installed : {&g_bApp1Installed, &g_bApp2Installed, &g_bApp3Installed, &g_bApp4Installed,
                         &g_bApp5Installed})
    *installed = 1;
  Click(page, page.m_NextButton);
  EXPECT_EQ(sheet_->GetActiveIndex(), 3);
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  // The call list also holds what was sent while the sheet was made, so this covers the whole run
  // and not just the click.
  for (const auto& call : host().m_Calls) EXPECT_NE(call.code, CBSendAlignment);
}

TEST_F(AutoAlignPageTest, TheAutomaticAlignmentPageAsItLooks) {
  CInstallBackendAutoAlignPage2& page = ShownPage();
  EXPECT_EQ(Text(page.m_Instructions),
            "Place the printed sheet face down on the scanner glass and press the scan button.");
  EXPECT_EQ(Text(page.m_TextBold), "When the printer has finished, click Next.");
  // Help is there, and the alignment step (the second) is the current one.
  EXPECT_TRUE(page.m_HelpButton.IsWindowVisible());
  // The windows must have drawn themselves before the picture is taken.
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "auto_align_page.png"));
}

// The page on a sheet of its own, for the products whose sheets would not hold it.
class OwnSheetTest : public BackendTest {
 protected:
  explicit OwnSheetTest(const std::string& settings) : BackendTest(Settings(settings)) {}
  // The window is destroyed in the body, while both the sheet and the page objects still exist.
  // The members go next, and the base class with its machine goes last.
  ~OwnSheetTest() override {
    if (sheet.m_hWnd) sheet.DestroyWindow();
  }
  // The page is added and the tabs are switched off before Create, which builds the window from
  // what the sheet holds by then. A test calls this once, as it adds the same page object.
  CInstallBackendAutoAlignPage2& Show() {
    sheet.AddPage(&page);
    sheet.NoTabs();
    EXPECT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0));
    return page;
  }
  // Declared before the sheet, which is given its address: members are destroyed in reverse order,
  // so the sheet goes first and never outlives its page.
  CInstallBackendAutoAlignPage2 page;
  CWizardSheet sheet;
};

class InkStyle3PageTest : public OwnSheetTest {
 protected:
  InkStyle3PageTest() : OwnSheetTest("zarnjswr_psw_head") {}
};

TEST_F(InkStyle3PageTest, InkStyle3HasItsOwnInstructions) {
  EXPECT_EQ(AutoAlignPageTest::Text(Show().m_Instructions),
            "The printer reads the page and aligns the printhead.");
}

class SellerAutoPageTest : public OwnSheetTest {
 protected:
  SellerAutoPageTest() : OwnSheetTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerAutoPageTest, TheSellersPageHidesCancelBackAndTheSteps) {
  CInstallBackendAutoAlignPage2& shown = Show();
  EXPECT_EQ(AutoAlignPageTest::Text(shown.m_NextButton), "Continue");
  EXPECT_EQ(AutoAlignPageTest::Text(shown.m_TextBold),
            "When the printer has finished, click Continue.");
  EXPECT_FALSE(shown.m_CancelButton.IsWindowVisible());
  EXPECT_FALSE(shown.m_BackButton.IsWindowVisible());
  EXPECT_FALSE(shown.m_Steps[1].IsWindowVisible());
}

}  // namespace
