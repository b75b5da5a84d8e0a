// The assistant window's services: which open sub-windows allow a shutdown for which caller,
// and the DLL's scratch string of string settings.
#include <gtest/gtest.h>

#include "afxdlgs.h"
#include "assistant/resource_ids.h"
#include "maintenance_machine.h"

namespace {

using maintenance_testing::MaintenanceMachine;

// GoogleTest builds a new fixture for each test, so sub-window pointers set on the host in one
// test do not reach the next.
class ServicesTest : public ::testing::Test {
 protected:
  MaintenanceMachine machine_;
};

TEST_F(ServicesTest, AHeldSubWindowAllowsAShutdownOnlyForItsOwnCaller) {
  CQWAServices& window = machine_.host();
  // With no sub-window held, both callers tried are allowed.
  EXPECT_TRUE(window.OnlySubWindowsOf(kCallerAlignWizard));
  EXPECT_TRUE(window.OnlySubWindowsOf(kCallerWindow));

  CDialog dialog(IDD_FRAME_TEST_DIALOG);
  // Pointers to members let the loop set the host's fields by index. The caller array below has to
  // keep the same order: index 3 pairs m_pPlovaReminderDlg with kCallerPlovaReminder.
  CDialog* CQWAServices::*dialogs[] = {
      &CQWAServices::m_pSuppliesContactDlg, &CQWAServices::m_pCalibrationDlg,
      &CQWAServices::m_pInkReorderDlg,      &CQWAServices::m_pPlovaReminderDlg,
      &CQWAServices::m_pCleanRollersDlg,    &CQWAServices::m_pPlovaParticipateDlg};
  const int dialog_callers[] = {kCallerSuppliesContact, kCallerCalibration,
                                kCallerInkReorder,      kCallerPlovaReminder,
                                kCallerCleanRollers,    kCallerPlovaParticipate};
  for (size_t i = 0; i < std::size(dialogs); ++i) {
    // The dialog is never created, yet it already blocks other callers: for dialogs a pointer that
    // is set is enough.
    window.*dialogs[i] = &dialog;
    EXPECT_TRUE(window.OnlySubWindowsOf(dialog_callers[i])) << dialog_callers[i];
    EXPECT_FALSE(window.OnlySubWindowsOf(kCallerWindow)) << dialog_callers[i];
    // Reset so that each pass holds exactly one dialog.
    window.*dialogs[i] = nullptr;
  }

  // A sheet counts while its window exists.
  CPropertySheet sheet("Wizard");
  CWnd* CQWAServices::*sheets[] = {&CQWAServices::m_pCartVerifySheet, &CQWAServices::m_pAlignWizard,
                                   &CQWAServices::m_pCleanWizard, &CQWAServices::m_pPlovaWizard,
                                   &CQWAServices::m_pCartChangeSheet};
  const int sheet_callers[] = {kCallerCartVerify, kCallerAlignWizard, kCallerCleanWizard,
                               kCallerPlovaWizard, kCallerCartChange};
  // The pointers pile up here, as none is cleared. By the last pass all five name the sheet, and
  // the window's own caller is still allowed because the sheet has no window yet.
  for (size_t i = 0; i < std::size(sheets); ++i) {
    window.*sheets[i] = &sheet;
    EXPECT_TRUE(window.OnlySubWindowsOf(kCallerWindow)) << sheet_callers[i];
  }
  // The checks that follow depend on a real window, so a failure ends the test here.
  ASSERT_TRUE(sheet.Create());
  for (size_t i = 0; i < std::size(sheets); ++i) {
    // Leaves exactly one field set and clears what the loop before left behind: with i at 2 only
    // m_pCleanWizard holds the sheet.
    for (size_t j = 0; j < std::size(sheets); ++j) window.*sheets[j] = i == j ? &sheet : nullptr;
    EXPECT_TRUE(window.OnlySubWindowsOf(sheet_callers[i])) << sheet_callers[i];
    EXPECT_FALSE(window.OnlySubWindowsOf(kCallerWindow)) << sheet_callers[i];
  }
  sheet.DestroyWindow();
}

TEST_F(ServicesTest, TheWindowsConstructionPointsTheGlobalAtItAndItsRecords) {
  EXPECT_EQ(g_pQWATabDlg, &machine_.host());
  // The record pointers lead back into the same host object, so they hold only while that object
  // stays where it is.
  EXPECT_EQ(machine_.host().m_InfoStruct.lpInk, &machine_.host().m_InkInfo);
  EXPECT_EQ(machine_.host().m_InfoStruct.lpAlign, &machine_.host().m_AlignInfo);
  EXPECT_EQ(machine_.host().m_bBidiEnabled, 1);
  EXPECT_EQ(machine_.host().m_bSoundOn, 1);
  EXPECT_EQ(machine_.host().m_bJobCancelled, 0);
}

TEST_F(ServicesTest, TheScratchStringHoldsTheLastStringSettingRead) {
  EXPECT_EQ(std::string(QWAStringSetting("IDO_QWA_RESDLL")), "zarnlres.dll");
  // Each read overwrites g_strSetting, so a caller that needs a value past the next read has to
  // copy it, as the std::string here does.
  EXPECT_EQ(std::string(g_strSetting), "zarnlres.dll");
  EXPECT_EQ(std::string(QWAStringSetting("IDO_QWA_HELPFILE")), "zarnlpa.chm");
  EXPECT_EQ(std::string(g_strSetting), "zarnlpa.chm");
  EXPECT_EQ(std::string(QWAStringSetting("IDO_NO_SUCH_SETTING")), "ERROR");
  EXPECT_EQ(std::string(g_strSetting), "ERROR");
  // A missing number reads as 0, which a caller can't tell from a stored zero, whereas a missing
  // string reads as "ERROR".
  EXPECT_EQ(QWANumberSetting("IDO_NO_SUCH_SETTING"), 0u);
}

TEST_F(ServicesTest, TheHostLoadsTheAssistantsResourcesAndJoinsItsBitmapsToTheChain) {
  EXPECT_TRUE(machine_.host().ResourcesLoaded());
  const auto calls = MaintenanceMachine::Record("assistant_bitmaps.txt");
  ASSERT_EQ(calls.size(), 1u);
  // With position 0, rfind tests only the start of the line, since the process id that follows
  // differs between runs.
  EXPECT_EQ(calls[0].rfind("InitResourceChain\tpid=", 0), 0u);
  // The button pictures come from the bitmap DLL through the chain.
  EXPECT_NE(AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_HELP), RT_BITMAP), nullptr);
  // A module handle alone proves little, because AfxFindResourceHandle falls back to the default
  // resource module when it finds nothing. Looking the bitmap up in the returned module shows that
  // it is really there.
  EXPECT_NE(::FindResourceA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_HELP), RT_BITMAP),
                            MAKEINTRESOURCEA(IDB_HELP), RT_BITMAP),
            nullptr);
}

}  // namespace
