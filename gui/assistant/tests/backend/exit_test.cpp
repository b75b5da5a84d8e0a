// The end of the install back-end: the session, the icons, the program starts, the reminder
// values, the mutex and the shutdown.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::DesktopFolder;
using backend_testing::MaintenanceMachine;
using backend_testing::Settings;

// A folder of the same name does not count, and neither does a path whose attributes cannot be
// read.
bool IsFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class ExitTest : public BackendTest {
 protected:
  explicit ExitTest(const std::string& settings = "zarnjswr") : BackendTest(Settings(settings)) {
    // The full paths are taken now, since one test later blanks the registry value they come from.
    centre_ = ProgramFiles() + "\\Quorvex\\Centre\\qvxcentre.exe";
    startdeck_ = ProgramFiles() + "\\Quorvex\\Startdeck\\qvxdeck.exe";
    InstallCompanion(centre_);
    InstallCompanion(startdeck_);
    const auto retriever = MaintenanceMachine::Host(SystemFolder() + "\\zarnpart.dll");
    std::filesystem::copy_file(
        std::filesystem::path(QVX_OUTSIDE_DIR) / "participation_retriever.so", retriever,
        std::filesystem::copy_options::overwrite_existing);
  }
  // The sheet's end deletes it through the assistant's shutdown; the host deletes nothing, so
  // the test keeps it until its own end.
  std::string centre_;
  std::string startdeck_;
};

TEST_F(ExitTest, CancelPlacesTheIconStartsThePrograms_KeepsTheRemindersAndShutsDown) {
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  // Drops the calls made while the sheet was built, so the list below can be compared whole.
  host().m_Calls.clear();
  sheet.CancelInstallBackendWizard();
  EXPECT_TRUE(TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()", "bPlaceIcon:1",
                        "bLaunchApp:1", "bLastPage:0"}));
  EXPECT_TRUE(TraceHas({"Closing the Mutex"}));
  // The window is gone but the object is still held by sheet_, so its members can be read after
  // the exit.
  EXPECT_EQ(sheet.m_hWnd, nullptr);
  EXPECT_EQ(sheet.m_hInstallMutex, nullptr);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
  // Startdeck is supported and present: its icon is the one placed.
  EXPECT_TRUE(IsFile(DesktopFolder() + "\\Quorvex Startdeck.lnk"));
  // Cancel starts both programs, the centre first, just as if their boxes had been checked.
  EXPECT_EQ(Starts(), (std::vector<std::string>{"\"" + centre_ + "\"", "\"" + startdeck_ + "\""}));
  // The reminder flags are absent (2): both dates are set; the participation is declined.
  EXPECT_EQ(host().m_RegistryCalls,
            (std::vector<std::string>{"GetPrinterRegFlag ShowRegReminder Office",
                                      "SetSystemDateValue RegInstallTime Office",
                                      "GetPrinterRegFlag ShowPlovaReminder Office",
                                      "SetSystemDateValue PlovaInstallTime Office"}));
  const auto participation = MaintenanceMachine::Record("participation.txt");
  ASSERT_FALSE(participation.empty());
  // Leaving by Cancel counts as declining, which the library records as level 3.
  EXPECT_EQ(participation.back(), "set\tlevel=3\tresult=1");
}

TEST_F(ExitTest, AReminderSwitchedOffLosesItsDate) {
  // The flag must be set before the exit reads it. An absent flag counts as 2 and sets the date; 0
  // deletes it.
  host().m_PrinterFlags["ShowRegReminder"] = 0;
  MakeSheet(400).CancelInstallBackendWizard();
  // Entry 0 is the question about the flag, so entry 1 shows what was done with the answer.
  EXPECT_EQ(host().m_RegistryCalls[1], "DeletePrinterRegValue RegInstallTime Office");
}

TEST_F(ExitTest, APreloadValueOfZeroKeepsTheCentreFromStarting) {
  // The value concerns the centre alone; the deck is still started.
  WriteFile(SystemFolder() + "\\qvxpreld.ini", "[Quorvex Preload]\nLaunchAIO=0\n");
  MakeSheet(400).CancelInstallBackendWizard();
  EXPECT_EQ(Starts(), std::vector<std::string>{"\"" + startdeck_ + "\""});
}

TEST_F(ExitTest, WithoutAProgramFilesFolderNothingIsPlacedOrStarted) {
  // The programs were installed by the constructor and their files are still there. With the
  // folder's name empty they cannot be found, so both count as not installed.
  SetHklm("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir (x86)", "");
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  // All three choices are on, so it is the missing folder and not a cleared choice that keeps the
  // programs from starting.
  sheet.ExitInstallBackendWizard(1, 1, 1);
  EXPECT_TRUE(Starts().empty());
  EXPECT_EQ(sheet.m_bAIOInstalled, 0);
  EXPECT_EQ(sheet.m_bStartdeckInstalled, 0);
}

class SellerExitTest : public ExitTest {
 protected:
  SellerExitTest() : ExitTest("zarnjswr_backend_seller") {}
};

TEST_F(SellerExitTest, TheSellersCancelPassesNoChoicesYetPlacesTheIconAndStartsThePrograms) {
  MakeSheet(400).CancelInstallBackendWizard();
  // The trace shows all choices as 0, yet the icon and both starts follow. Under the seller's
  // settings the passed choices do not decide about them here.
  EXPECT_TRUE(TraceHas({"CInstallBackendWizardSheet::ExitInstallBackendWizard()", "bPlaceIcon:0",
                        "bLaunchApp:0", "bLastPage:0"}));
  EXPECT_TRUE(IsFile(DesktopFolder() + "\\Quorvex Startdeck.lnk"));
  EXPECT_EQ(Starts(), (std::vector<std::string>{"\"" + centre_ + "\"", "\"" + startdeck_ + "\""}));
}

class AppSearchExitTest : public ExitTest {
 protected:
  AppSearchExitTest() : ExitTest("zarnjswr_backend_appsearch") {}
};

TEST_F(AppSearchExitTest, FinishWithBothBoxesClearWaitsForTheApplicationSearch) {
  // Keeps the started centre running for 200 milliseconds, so that there is something to wait for.
  SetCompanions("[qvxcentre.exe]\nRunMs=200\n");
  CInstallBackendWizardSheet& sheet = MakeSheet(400);
  // Both choices are 0 and only the last-page mark is 1. The one start that remains is the centre
  // with its search parameter, and neither the deck nor an icon follows.
  sheet.ExitInstallBackendWizard(0, 0, 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"\"" + centre_ + "\" /appsearch"});
  EXPECT_TRUE(TraceHas({"waiting..."}));
  EXPECT_FALSE(IsFile(DesktopFolder() + "\\Quorvex Startdeck.lnk"));
  // The final page keeps no reminder values.
  EXPECT_TRUE(host().m_RegistryCalls.empty());
}

}  // namespace
