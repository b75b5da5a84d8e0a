// The program launcher, the limited-user token and the help files.
#include "engine/foundation/launcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/actions/run_program_action.h"
#include "engine_test_util.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/modules.h"
#include "platform/testing/clock.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

// Starts programs on a test machine and checks the error, the exit code and what the launch record
// says the system was asked to do. Program writes shell scripts that stand for Windows
// executables, so it must run before the launch; Launches is read afterwards for the function
// used, the command line, folder and flags. Both the LaunchProgram helpers and the Launcher class
// are covered, and one test overrides its OnIdle hook. The remaining tests get a limited-user
// token from RunProgramAction and open help files.
class LauncherTest : public ::testing::Test {
 protected:
  // A program of the machine: a script with its run bit.
  void Program(const std::string& relative, const std::string& script) {
    const auto path = m_.host(relative);
    WriteHostFile(path, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  std::vector<platform::launches::LaunchRecord> Launches() { return platform::launches::Read(); }
  CStdString CurrentDir() {
    char buffer[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, buffer);
    return buffer;
  }
  MachineWithLog m_;
};

TEST_F(LauncherTest, NothingToStart) {
  // 87 is ERROR_INVALID_PARAMETER, for no text at all; blanks count as a program that is not
  // found, which is 2, ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(LaunchProgram("", true, nullptr, 0, 0), 87u);
  EXPECT_EQ(LaunchProgram(nullptr, true, nullptr, 0, 0), 87u);
  EXPECT_EQ(LaunchProgram("   ", true, nullptr, 0, 0), 2u);
  EXPECT_EQ(LaunchProgram("C:\\missing.exe", false, nullptr, 0, 0), 2u);
  EXPECT_TRUE(Launches().empty());
}

TEST_F(LauncherTest, AQuotedProgramRunsInItsOwnFolder) {
  Program("Program Files/T/t.exe", "exit 0");
  CreateDirectoryA("C:\\Work", nullptr);
  // Starting from a folder that is not the program's makes both the change and the return to
  // C:\Work visible.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work"));
  EXPECT_EQ(LaunchProgram("\"C:\\Program Files\\T\\t.exe\" /a", true, nullptr, 0, 0x228), 0u);
  EXPECT_EQ(CurrentDir(), "C:\\Work");
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].api, "CreateProcessA");
  EXPECT_TRUE(CStdString(launches[0].program).EqualsNoCase("C:\\Program Files\\T\\t.exe"));
  EXPECT_EQ(launches[0].command_line, "\"C:\\Program Files\\T\\t.exe\" /a");
  EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\Program Files\\T"));
  EXPECT_EQ(launches[0].flags, 0x228u);
  // STARTF_USESHOWWINDOW is 1 and STARTF_USEPOSITION is 4, together 5. The 0 passed as the show
  // value arrives as SW_SHOWNA.
  EXPECT_EQ(launches[0].startup_flags, 5u);  // position and show window
  EXPECT_EQ(launches[0].show, SW_SHOWNA);
  // The current folder belongs to the process, so it is moved off C:\Work before the test ends.
  SetCurrentDirectoryA("C:\\");
}

TEST_F(LauncherTest, WithoutChangingFolderTheCallersStays) {
  Program("Tools/t.exe", "exit 0");
  CreateDirectoryA("C:\\Work", nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work"));
  EXPECT_EQ(LaunchProgram("C:\\Tools\\t.exe", false, nullptr, SW_SHOW, 0), 0u);
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\Work"));
  EXPECT_EQ(launches[0].show, SW_SHOW);
  SetCurrentDirectoryA("C:\\");
}

TEST_F(LauncherTest, AMissingFolderIsLoggedAndTheLaunchGoesOn) {
  // The folder change fails first and is logged; the launch is still tried and fails because the
  // program is missing too.
  EXPECT_NE(LaunchProgram("C:\\Nowhere\\t.exe", true, nullptr, 0, 0), 0u);
  EXPECT_TRUE(
      m_.LogHas("Launch:LaunchProgram: could not change dirs to C:\\Nowhere\r\n"
                "\tError code "));
}

TEST_F(LauncherTest, WaitingGivesTheExitCode) {
  Program("Tools/seven.exe", "exit 7");
  DWORD exit_code = 99;
  EXPECT_EQ(
      LaunchProgramAndWait("C:\\Tools\\seven.exe", false, exit_code, true, nullptr, 8, 0, false),
      0u);
  EXPECT_EQ(exit_code, 7u);
  DWORD error = 1, not_waited = 1;
  // Without waiting the exit code is set to 0, not the 7 the program ends with. Both outputs start
  // at 1, so a value left unwritten would show.
  Launcher().LaunchProgram("C:\\Tools\\seven.exe", false, false, false, nullptr, 0, 0, error,
                           not_waited, false);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(not_waited, 0u);
}

// Counts its idle calls; the first one lets the child end (it waits for the file `go`).
class CountingLauncher : public Launcher {
 public:
  void OnIdle() override {
    std::lock_guard lock(mutex);
    ++idle_calls;
    WriteHostFile(go, "");
  }
  // Guards idle_calls, which the launcher's thread writes in OnIdle and the test's stepper thread
  // reads.
  std::mutex mutex;
  int idle_calls = 0;
  std::filesystem::path go;
};

TEST_F(LauncherTest, APumpedWaitKeepsTheQueueEmptyAndCallsOnIdle) {
  // The child runs until the launcher has been idle once. Time is the manual clock's, which
  // moves a pump step only while the child runs: one step, one idle call, however slow the
  // machine is.
  CountingLauncher launcher;
  // Must be set before Program runs, because its host path is written into the script.
  launcher.go = m_.host("Tools/go");
  Program("Tools/slow.exe", "while [ ! -e '" + launcher.go.string() + "' ]; do sleep 0.01; done");
  // A message already waiting in this thread's queue; the pumped wait has to take it out, which
  // the PeekMessageA at the end checks.
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 0, 0);
  platform::clock::ManualClock manual;
  std::atomic<bool> returned{false};
  std::thread stepper([&] {
    // Advances a step at a time until the launcher has been idle. A step made before its wait
    // began is not counted by that wait; none is made once OnIdle has run, as both hold the
    // lock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!returned && std::chrono::steady_clock::now() < deadline) {
      {
        std::lock_guard lock(launcher.mutex);
        if (launcher.idle_calls > 0) return;
        platform::clock::Advance(1000);
      }
      // Sleeps outside the lock so that OnIdle can take it.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    WriteHostFile(launcher.go, "");  // never leave the child, and the launcher, waiting
  });
  DWORD error = 1, exit_code = 1;
  launcher.LaunchProgram("C:\\Tools\\slow.exe", true, true, false, nullptr, 8, 0, error, exit_code,
                         true);
  // Set before join, so that the stepper stops even if OnIdle was not called.
  returned = true;
  stepper.join();
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(exit_code, 0u);
  EXPECT_EQ(launcher.idle_calls, 1);
  MSG message;
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(LauncherTest, BatchFilesRunThroughTheSystemFoldersInterpreter) {
  WriteHostFile(m_.host("Tools/job.bat"), "@echo off\r\nexit /b 4\r\n");
  DWORD error = 1, exit_code = 0;
  // Not waited for, and still the exit code: the interpreter always waits.
  Launcher().LaunchProgram("C:\\Tools\\job.Bat arg", false, false, false, nullptr, 0, 0, error,
                           exit_code, false);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(exit_code, 4u);
  bool seen = false;
  // The batch file and its argument are handed over inside one pair of quotes after /C. The mixed
  // case of .Bat does not keep it from being seen as a batch file.
  for (const auto& launch : Launches())
    if (CStdString(launch.command_line)
            .Find("C:\\WINDOWS\\system32\\cmd.exe /C \"C:\\Tools\\job.Bat arg\"") >= 0)
      seen = true;
  EXPECT_TRUE(seen);
}

TEST_F(LauncherTest, ALimitedUserToken) {
  Program("Tools/t.exe", "exit 0");
  HANDLE token = RunProgramAction::GetLimitedUserToken();
  ASSERT_NE(token, nullptr);
  // A token switches the launch from CreateProcessA to CreateProcessAsUserA. The test closes it
  // afterwards.
  EXPECT_EQ(LaunchProgram("C:\\Tools\\t.exe", false, token, 0, 0), 0u);
  CloseHandle(token);
  const auto launches = Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].api, "CreateProcessAsUserA");
  EXPECT_FALSE(launches[0].user.empty());
}

TEST_F(LauncherTest, NoTokenWithoutTheSaferFunctions) {
  struct {
    const char* entry;
    const char* line;
  } cases[] = {
      {"SaferCreateLevel", "cannot get SaferCreateLevel function!"},
      {"SaferComputeTokenFromLevel", "cannot get SaferComputeTokenFromLevel function!"},
      {"SaferCloseLevel", "cannot get SaferCloseLevel function!"},
  };
  for (const auto& c : cases) {
    // Undoes the hiding of an earlier case, so that one function is missing at a time and the log
    // line can name it.
    platform::modules::ShowAll();
    platform::modules::HideEntry("advapi32.dll", c.entry);
    EXPECT_EQ(RunProgramAction::GetLimitedUserToken(), nullptr) << c.entry;
    EXPECT_TRUE(m_.LogHas(std::string("RunProgramAction::GetLimitedUserToken(): ") + c.line));
  }
  platform::modules::ShowAll();
  platform::modules::HideModule("advapi32.dll");
  EXPECT_EQ(RunProgramAction::GetLimitedUserToken(), nullptr);
  EXPECT_TRUE(m_.LogHas("RunProgramAction::GetLimitedUserToken(): cannot load advapi32.dll!"));
  platform::modules::ShowAll();
}

TEST(LauncherTokenTest, NoTokenBeforeXp) {
  // Version 5.0 is Windows 2000, which lacks the Safer functions. The test stands outside the
  // fixture because it needs a machine with its own settings.
  MachineWithLog m("[Windows]\nVersion=5.0.2195\nServicePack=Service Pack 4\nBits=32\n");
  EXPECT_EQ(RunProgramAction::GetLimitedUserToken(), nullptr);
}

TEST_F(LauncherTest, HelpFiles) {
  // 3 + 252 + 4 characters give 259, the most that fits MAX_PATH, 260, with the terminating null.
  // One more is refused before WinHelpA is called, so a single call is recorded.
  const CStdString longest = "C:\\" + CStdString(252, 'h') + ".hlp";  // 259 characters
  ASSERT_EQ(longest.GetLength(), 259);
  EXPECT_TRUE(ShowHelp(nullptr, longest, HELP_CONTEXT, 42));
  EXPECT_FALSE(ShowHelp(nullptr, "C:\\" + CStdString(253, 'h') + ".hlp", HELP_CONTEXT, 1));
  EXPECT_TRUE(m_.LogHas("ShowHelp: the help file's path is longer than 259 characters"));
  const auto calls = platform::help::Read();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].api, "WinHelpA");
  EXPECT_EQ(calls[0].file, longest);
  EXPECT_EQ(calls[0].command, static_cast<DWORD>(HELP_CONTEXT));
  EXPECT_EQ(calls[0].data, 42u);
}

}  // namespace
