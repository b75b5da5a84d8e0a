// The participation programme's wizard and reminder: joining, declining by button and by the
// close box, the reminder's flag and date, and what each way out asks of the host.
#include <gtest/gtest.h>

#include "assistant/maintenance/cleaning_supplies_creators.h"
#include "assistant/maintenance/plova_reminder_dlg.h"
#include "assistant/maintenance/plova_wizard.h"
#include "assistant/resource_ids.h"
#include "platform/testing/clock.h"
#include "product_values.h"
#include "status_host/status_machine.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;

constexpr const char* kFlagName = "ShowPlovaReminder";
constexpr const char* kDateName = "PlovaInstallTime";
// 2026-03-07 12:00 UTC.
constexpr std::int64_t kSeventhOfMarch = 1772884800000;

// A failed copy is reported with its reason, but EXPECT_TRUE lets the test go on, so a later
// mismatch in RetrieverCalls may only be a consequence of it.
void InstallRetriever() {
  status_host::BuiltModules built;
  built.outside_dir = QVX_OUTSIDE_DIR;
  std::string why;
  EXPECT_TRUE(status_host::InstallStandIn(built, "participation_retriever",
                                          "C:\\WINDOWS\\system32\\zarnpart.dll", &why))
      << why;
}

// Joins the recorded calls in order, each cut before its result: a line "set\tlevel=2\tresult..."
// becomes "set\tlevel=2;". A line without a result is kept whole, because substr then gets npos,
// and an empty record gives an empty string.
std::string RetrieverCalls() {
  std::string calls;
  for (const std::string& line : MaintenanceMachine::Record("participation.txt"))
    calls += line.substr(0, line.find("\tresult")) + ";";
  return calls;
}

// The product key must already exist, as it is opened and not created. A failed ASSERT_EQ leaves
// only this helper, so the calling test still runs on. The stored size counts the terminating
// zero, as REG_SZ requires.
void SetProductText(const char* name, const char* text) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   static_cast<DWORD>(std::strlen(text) + 1));
  ::RegCloseKey(key);
}

// The wizard as the assistant window opens it for topic 651: modeless, held by the window.
struct OpenWizard {
  explicit OpenWizard(MaintenanceHost& host) {
    QWASubWindowCreators creators;
    FillCleaningSuppliesCreators(creators);
    // The cast is unchecked: it relies on the table's entry really making a CPlovaWizardSheet.
    sheet = static_cast<CPlovaWizardSheet*>(creators.PlovaWizard());
    sheet->NoTabs();
    sheet->m_nWizardFlag = 0;
    host.m_pPlovaWizard = sheet;
    EXPECT_TRUE(sheet->Create(nullptr, WS_VISIBLE, 0));
    ui::RunUntilIdle();
  }
  // Owns the sheet. Joining and closing, or declining, has already destroyed the window by now, so
  // only a window still there is destroyed, while the object is deleted in either case.
  ~OpenWizard() {
    if (sheet->m_hWnd) sheet->DestroyWindow();
    delete sheet;
  }
  // Asks for the active page at each call, since joining moves the sheet on: a page handle kept
  // from before the join would send the next click to the wrong page.
  HWND Page() { return sheet->GetActivePage()->m_hWnd; }
  CPlovaWizardSheet* sheet = nullptr;
};

class PlovaTest : public WindowTest {
 protected:
  PlovaTest() { InstallRetriever(); }
  // Answers the reminder the decline shows, once it is up: its title, then Close.
  void AnswerReminder() {
    // Only queues the answer, so it has to be called before the step that brings the reminder up.
    // The test has no pointer to that dialog and finds it as the active window.
    ui::WhenIdle([this] {
      HWND reminder = ::GetActiveWindow();
      reminder_title = WindowText(reminder);
      Click(reminder, IDC_PLOVA_CLOSE);
    });
  }
  // Keeps this text if the queued answer never runs, so the title comparison then fails with a
  // readable reason.
  std::string reminder_title = "<not shown>";
};

TEST_F(PlovaTest, TheWizardKeepsItsCloseBoxAndTitleAndJoiningShowsTheThanks) {
  // Both values are seeded so that the join's effect on each can be told apart: the date has to go
  // and the flag has to stay as it was.
  SetProductText(kDateName, "01012026");
  SetProductText(kFlagName, "kept");
  OpenWizard wizard(host());
  HWND sheet = wizard.sheet->m_hWnd;
  EXPECT_EQ(WindowText(sheet), ResourceString(IDS_PLOVA_TITLE));
  EXPECT_TRUE(::GetWindowLongA(sheet, GWL_STYLE) & WS_SYSMENU);
  EXPECT_TRUE(::GetWindowLongA(sheet, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_NE(::SendMessageA(sheet, WM_GETICON, ICON_BIG, 0), 0);
  SavePicture(sheet, "plova_welcome.png");

  Click(wizard.Page(), IDC_PLOVA_JOIN);
  ui::RunUntilIdle();
  EXPECT_EQ(RetrieverCalls(), "set\tlevel=2;");
  EXPECT_EQ(ProductValue(kDateName), "<none>");
  EXPECT_EQ(ProductValue(kFlagName), "kept");
  // Page indexes start at zero, so 1 is the second page, the thanks.
  EXPECT_EQ(wizard.sheet->GetActiveIndex(), 1);
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
  SavePicture(sheet, "plova_thank_you.png");

  // Only the host's pointer is cleared; the sheet still belongs to OpenWizard, which deletes it at
  // the end of the test.
  host().m_pPlovaWizard = nullptr;
  Click(wizard.Page(), IDC_PLOVA_CLOSE);
  ui::RunUntilIdle();
  EXPECT_FALSE(::IsWindow(sheet));
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerPlovaWizard});
}

TEST_F(PlovaTest, DecliningOffersTheReminderTitledByThePrinterAndEndsTheWizard) {
  OpenWizard wizard(host());
  HWND sheet = wizard.sheet->m_hWnd;
  AnswerReminder();
  Click(wizard.Page(), IDC_PLOVA_DECLINE);
  ui::RunUntilIdle();
  EXPECT_EQ(RetrieverCalls(), "set\tlevel=3;");
  EXPECT_EQ(reminder_title, "Office");
  EXPECT_FALSE(::IsWindow(sheet));
  // The reminder's own shutdown waits for the wizard; the wizard's is the one granted.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBCloseSession, CBNotifyQWAClosed}));
  // Two requests and one grant account for the three codes above: each request brings a
  // CBCloseSession, and CBNotifyQWAClosed follows only the granted one.
  EXPECT_EQ(host().m_AskedShutDowns, (std::vector<int>{kCallerPlovaReminder, kCallerPlovaWizard}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerPlovaWizard});
  // The test leaves the reminder's check box alone, so the 1 shows that the box starts ticked.
  EXPECT_EQ(ProductValue(kFlagName), "1");
}

TEST_F(PlovaTest, TheCloseBoxDeclinesEvenAfterJoining) {
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_PLOVA_JOIN);
  ui::RunUntilIdle();
  // Queued only after the join has settled. Any earlier, the RunUntilIdle above would run the
  // answer with no reminder open, and the Close click would go to whichever window was active.
  AnswerReminder();
  ::SendMessageA(wizard.sheet->m_hWnd, WM_CLOSE, 0, 0);
  ui::RunUntilIdle();
  // The close box adds level 3 after the join's level 2, so the refusal is the last choice
  // recorded.
  EXPECT_EQ(RetrieverCalls(), "set\tlevel=2;set\tlevel=3;");
  EXPECT_EQ(reminder_title, "Office");
  // The sheet may have cleared its handle or still hold a dead one; both count as closed.
  EXPECT_FALSE(wizard.sheet->m_hWnd && ::IsWindow(wizard.sheet->m_hWnd));
  EXPECT_EQ(host().m_AskedShutDowns.back(), kCallerPlovaWizard);
}

TEST_F(PlovaTest, AModalWizardEndsWithZeroOnDecline) {
  CPlovaWizardSheet sheet(nullptr);
  sheet.NoTabs();
  // DoModal does not return until the sheet ends, so the clicks are queued beforehand. Once the
  // sheet is up, the reminder's answer is queued in turn, ahead of the decline that needs it.
  ui::WhenIdle([&] {
    AnswerReminder();
    Click(sheet.GetActivePage()->m_hWnd, IDC_PLOVA_DECLINE);
  });
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_EQ(reminder_title, "Office");
}

TEST_F(PlovaTest, WithoutTheRetrieverNothingIsSaidAndTheWizardGoesOn) {
  ::DeleteFileA("C:\\WINDOWS\\system32\\zarnpart.dll");
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_PLOVA_JOIN);
  ui::RunUntilIdle();
  // The record stays empty because the DLL that the fixture installed was deleted before the
  // wizard opened.
  EXPECT_EQ(RetrieverCalls(), "");
  EXPECT_EQ(wizard.sheet->GetActiveIndex(), 1);
  EXPECT_TRUE(ui::MessageBoxes().empty());
}

// ---- The reminder ----------------------------------------------------------------------------

struct ReminderRun {
  std::string title;
  bool help_enabled = false;
  // Starts at -1 so that it can't be mistaken for the 0 that a normal close returns.
  INT_PTR result = -1;
};

// Runs the reminder modally and closes it with the keyboard. Everything read from its windows is
// read inside the queued action, because they are gone once DoModal returns. A use_default_title
// of 1 gives the resource title, 0 the printer's name.
ReminderRun RunReminder(int use_default_title, bool untick) {
  CPlovaReminderDlg reminder;
  reminder.SetUseDefaultTitle(use_default_title);
  ReminderRun run;
  ui::WhenIdle([&] {
    run.title = WindowText(reminder.m_hWnd);
    run.help_enabled = ::IsWindowEnabled(::GetDlgItem(reminder.m_hWnd, IDC_REMINDER_HELP));
    if (untick) reminder.m_RemindCheck.SetCheck(BST_UNCHECKED);
    SavePicture(reminder.m_hWnd, "plova_reminder.png");
    ::SetFocus(reminder.m_CloseButton.m_hWnd);
    // Return presses the button that has the focus, which is why the focus goes to Close first.
    ui::PressKey(VK_RETURN);
  });
  run.result = reminder.DoModal();
  return run;
}

TEST_F(PlovaTest, ATickedReminderStoresTheFlagAndTodaysDate) {
  // The clock has to outlive the RunReminder call, which reads the date. Noon UTC leaves the
  // calendar day the same in time zones up to eleven hours either way.
  platform::clock::ManualClock clock(kSeventhOfMarch);
  const ReminderRun run = RunReminder(1, false);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.title, ResourceString(IDS_REMINDER_TITLE));
  EXPECT_TRUE(run.help_enabled);
  EXPECT_EQ(ProductValue(kFlagName), "1");
  // Month, day and year without separators: 7 March 2026 is "03072026".
  EXPECT_EQ(ProductValue(kDateName), "03072026");
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerPlovaReminder});
}

TEST_F(PlovaTest, AnUntickedReminderStoresZeroAndRemovesTheDate) {
  SetProductText(kDateName, "01012026");
  const ReminderRun run = RunReminder(0, true);
  EXPECT_EQ(run.title, "Office");
  EXPECT_EQ(ProductValue(kFlagName), "0");
  EXPECT_EQ(ProductValue(kDateName), "<none>");
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerPlovaReminder});
}

TEST_F(PlovaTest, AModelessReminderDestroysItsWindowOnTheCloseBox) {
  QWASubWindowCreators creators;
  FillCleaningSuppliesCreators(creators);
  CDialog* reminder = creators.PlovaReminderDlg();
  // With the modal setting at 0 the close box destroys the window but leaves the object, which
  // this test deletes itself.
  creators.SetPlovaReminderModal(reminder, 0);
  creators.SetPlovaReminderDefaultTitle(reminder, 0);
  host().m_pPlovaReminderDlg = reminder;
  ASSERT_TRUE(reminder->Create(IDD_PLOVA_REMINDER));
  EXPECT_EQ(WindowText(reminder->m_hWnd), "Office");
  ::SendMessageA(reminder->m_hWnd, WM_CLOSE, 0, 0);
  ui::RunUntilIdle();
  EXPECT_FALSE(reminder->m_hWnd && ::IsWindow(reminder->m_hWnd));
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerPlovaReminder});
  // Cleared before the delete, so that the host is not left pointing at a freed dialog.
  host().m_pPlovaReminderDlg = nullptr;
  delete reminder;
}

}  // namespace
