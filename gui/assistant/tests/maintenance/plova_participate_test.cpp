// The participation dialog: the level it starts from, the marketing choice by the radios, what
// Close stores and the close box does not, a serial number that cannot name a key, and the
// view-data program.
#include <gtest/gtest.h>

#include "assistant/maintenance/plova_participate_dlg.h"
#include "assistant/resource_ids.h"
#include "status_host/status_machine.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;

// The last part of the path is the printer's serial number, so each printer has a marketing choice
// of its own.
constexpr const char* kMarketingKey = "SOFTWARE\\Quorvex\\Supplies\\QX-400\\SerialNumbers\\SN1";
constexpr const char* kMarketingName = "MarketingOffers";

// Creates the key with its missing parents, or opens it if it is there. A failed assertion leaves
// only this helper; the calling test goes on, marked as failed.
void SetDword(const char* path, const char* name, DWORD value) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
            ERROR_SUCCESS);
  ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  ::RegCloseKey(key);
}

// A DWORD's number, or "<none>".
std::string Dword(const char* path, const char* name) {
  HKEY key = nullptr;
  // A missing key has a mark of its own, apart from a missing value, so a test can tell that
  // nothing was created at all.
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return "<no key>";
  DWORD value = 0, size = sizeof value, type = 0;
  const LONG read =
      ::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  ::RegCloseKey(key);
  return read == ERROR_SUCCESS && type == REG_DWORD ? std::to_string(value) : "<none>";
}

class ParticipateTest : public WindowTest {
 protected:
  ParticipateTest() {
    status_host::BuiltModules built;
    built.outside_dir = QVX_OUTSIDE_DIR;
    std::string why;
    EXPECT_TRUE(status_host::InstallStandIn(built, "participation_retriever",
                                            "C:\\WINDOWS\\system32\\zarnpart.dll", &why))
        << why;
  }
  // Later lines replace earlier ones, so the last set wins. The part from the result on is cut
  // off, leaving text such as "set", a tab and "level=2"; the answer is empty if nothing was ever
  // set.
  static std::string LastRetrieverSet() {
    std::string last;
    for (const std::string& line : MaintenanceMachine::Record("participation.txt"))
      if (line.rfind("set", 0) == 0) last = line.substr(0, line.find("\tresult"));
    return last;
  }
};

// A copy of what the controls show at one moment. The controls are gone once DoModal returns, so
// the tests take the copies inside the modal loop and compare them afterwards.
struct Opened {
  bool join = false, decline = false, close_enabled = false, marketing = false,
       marketing_enabled = false;
  std::string level;
};

Opened Look(CPlovaParticipate& dialog) {
  Opened o;
  o.join = dialog.m_JoinRadio.GetCheck() == BST_CHECKED;
  o.decline = dialog.m_DeclineRadio.GetCheck() == BST_CHECKED;
  // The close button's state is read from its style bit, while the marketing box is asked through
  // IsWindowEnabled.
  o.close_enabled = !(dialog.m_CloseButton.GetStyle() & WS_DISABLED);
  o.marketing = dialog.m_MarketingCheck.GetCheck() == BST_CHECKED;
  o.marketing_enabled = dialog.m_MarketingCheck.IsWindowEnabled() != 0;
  o.level = ControlText(dialog.m_hWnd, IDC_PARTICIPATE_LEVEL);
  return o;
}

// Both radios are set first, one on and the other off, so that the click's handler finds them as a
// user's choice would leave them. The radio is recognised by its address, so it must be one of the
// dialog's own two members.
void Pick(CPlovaParticipate& dialog, CButton& radio) {
  dialog.m_JoinRadio.SetCheck(&radio == &dialog.m_JoinRadio ? BST_CHECKED : BST_UNCHECKED);
  dialog.m_DeclineRadio.SetCheck(&radio == &dialog.m_DeclineRadio ? BST_CHECKED : BST_UNCHECKED);
  Click(dialog.m_hWnd, radio.GetDlgCtrlID());
}

// Declining and then joining in one session shows that the last choice counts. Joining enables the
// marketing box but does not check it, so the test checks it itself.
TEST_F(ParticipateTest, UndecidedStartsClearAndJoiningWithOffersStoresEverything) {
  CPlovaParticipate dialog;
  Opened start, after_decline, after_join;
  ui::WhenIdle([&] {
    EXPECT_EQ(WindowText(dialog.m_hWnd), "Office");
    start = Look(dialog);
    SavePicture(dialog.m_hWnd, "plova_participate.png");
    Pick(dialog, dialog.m_DeclineRadio);
    after_decline = Look(dialog);
    Pick(dialog, dialog.m_JoinRadio);
    after_join = Look(dialog);
    dialog.m_MarketingCheck.SetCheck(BST_CHECKED);
    Click(dialog.m_hWnd, IDC_PLOVA_CLOSE);
  });
  // Close ends the dialog with 1, and the window's close box ends it with 0.
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_FALSE(start.join || start.decline || start.close_enabled || start.marketing_enabled);
  EXPECT_EQ(start.level, ResourceString(IDS_PARTICIPATE_UNDECIDED));
  EXPECT_TRUE(after_decline.close_enabled);
  EXPECT_FALSE(after_decline.marketing || after_decline.marketing_enabled);
  EXPECT_TRUE(after_join.marketing_enabled);
  EXPECT_FALSE(after_join.marketing);

  EXPECT_EQ(host().Codes(), std::vector<int>{CBCloseSession});
  // Joining is stored as level 2 and declining as level 3; the tests that start from a stored
  // level use the same numbers.
  EXPECT_EQ(LastRetrieverSet(), "set\tlevel=2");
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(4105, 0, 0, SN1)"));
  EXPECT_EQ(Dword(kMarketingKey, kMarketingName), "1");
}

TEST_F(ParticipateTest, AJoinedPrinterShowsItsStoredOffersAndDecliningClearsThem) {
  SetDword("SOFTWARE\\Quorvex Stand-ins\\Participation", "Level", 2);
  SetDword(kMarketingKey, kMarketingName, 1);
  CPlovaParticipate dialog;
  Opened start;
  ui::WhenIdle([&] {
    start = Look(dialog);
    Pick(dialog, dialog.m_DeclineRadio);
    Click(dialog.m_hWnd, IDC_PLOVA_CLOSE);
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(start.join && start.close_enabled && start.marketing && start.marketing_enabled);
  EXPECT_EQ(start.level, ResourceString(IDS_PARTICIPATE_JOINED));
  EXPECT_EQ(LastRetrieverSet(), "set\tlevel=3");
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(4105, 255, 0, SN1)"));
  EXPECT_EQ(Dword(kMarketingKey, kMarketingName), "0");
}

TEST_F(ParticipateTest, TheCloseBoxStoresNothing) {
  SetDword("SOFTWARE\\Quorvex Stand-ins\\Participation", "Level", 3);
  CPlovaParticipate dialog;
  ui::WhenIdle([&] {
    EXPECT_EQ(ControlText(dialog.m_hWnd, IDC_PARTICIPATE_LEVEL),
              ResourceString(IDS_PARTICIPATE_DECLINED));
    ::SendMessageA(dialog.m_hWnd, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(dialog.DoModal(), 0);
  // Not even the session's closing is reported, so the whole of Close's work is skipped, not just
  // the storing.
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_EQ(LastRetrieverSet(), "");
  // The answer is "<no key>", so opening and leaving the dialog does not create the printer's key
  // either.
  EXPECT_EQ(Dword(kMarketingKey, kMarketingName), "<no key>");
}

// A backslash parts the keys of a registry path, so the serial number A\B would name a key B below
// another printer's key A. Such a number, like an empty one, gives an empty path, and the
// marketing choice is then not stored.
TEST_F(ParticipateTest, ASerialNumberThatWouldReachAnotherKeyIsNotWrittenUnder) {
  EXPECT_EQ(MarketingKeyPath("A\\B"), CString());
  EXPECT_EQ(MarketingKeyPath(""), CString());
  EXPECT_EQ(MarketingKeyPath("SN1"), CString(kMarketingKey));
  std::strcpy(host().m_PortInfo.SerialNumber, "A\\B");
  CPlovaParticipate dialog;
  ui::WhenIdle([&] {
    Pick(dialog, dialog.m_JoinRadio);
    dialog.m_MarketingCheck.SetCheck(BST_CHECKED);
    Click(dialog.m_hWnd, IDC_PLOVA_CLOSE);
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  // The rest of Close still runs.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBCloseSession});
  EXPECT_EQ(LastRetrieverSet(), "set\tlevel=2");
  EXPECT_EQ(Dword("SOFTWARE\\Quorvex\\Supplies\\QX-400\\SerialNumbers\\A", kMarketingName),
            "<no key>");
}

TEST_F(ParticipateTest, AViewDataProgramThatCannotStartIsTraced) {
  CPlovaParticipate dialog;
  // The command is already complete after construction, before there is a window, and it names the
  // program in the driver folder.
  EXPECT_EQ(dialog.m_strViewDataCommand,
            CString(maintenance_host::kDriverFolder) + "\\zarnview.exe");
  ui::WhenIdle([&] {
    Click(dialog.m_hWnd, IDC_PARTICIPATE_VIEW_LINK);
    // The failed start leaves the dialog open, so the test ends it itself.
    dialog.EndDialog(0);
  });
  dialog.DoModal();
  EXPECT_TRUE(Traced("Launch ViewData exe()"));
  // Return code 2 is the Windows error for a file that was not found: the program is not on this
  // machine.
  EXPECT_TRUE(Traced("CreateProcess() Return Code 2"));
}

}  // namespace
