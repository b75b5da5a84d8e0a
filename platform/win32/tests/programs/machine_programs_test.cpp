// The programs Windows carries are on every machine: cmd.exe, rundll32.exe, hh.exe and
// winhlp32.exe on NT, command.com and rundll32.exe in the Windows folder on 9x; the C run
// time's system() and the test page's rundll32 start run them.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/machine_root.h"
#include "platform/records/launch_record.h"
#include "platform/testing/test_machine.h"
#include "programs_fixture.h"
#include "shellapi.h"
#include "wincrt.h"

namespace programs_test {
namespace {

class MachineProgramsTest : public ProgramsTest {};

TEST_F(MachineProgramsTest, NewMachineCarriesThePrograms) {
  for (const char* path : {"C:\\WINDOWS\\system32\\cmd.exe", "C:\\WINDOWS\\system32\\rundll32.exe",
                           "C:\\WINDOWS\\hh.exe", "C:\\WINDOWS\\winhlp32.exe"}) {
    EXPECT_TRUE(Exists(path)) << path;
    // A copy of its own, not a link into the build.
    EXPECT_FALSE(std::filesystem::is_symlink(Host(path))) << path;
  }
  EXPECT_FALSE(Exists("C:\\WINDOWS\\command.com"));
  EXPECT_EQ(Run("cmd /C exit /b 0"), 0u);
  EXPECT_EQ(Run(kCmd + " /C exit /b 12"), 12u);
  EXPECT_EQ(Run("C:\\WINDOWS\\hh.exe C:\\WINDOWS\\Help\\x.chm"), 0u);
  EXPECT_EQ(Run("winhlp32.exe -k key C:\\WINDOWS\\Help\\x.hlp"), 0u);
}

TEST(MachineProgramsOn9x, CommandComInTheWindowsFolder) {
  platform::testing::TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack=\n");
  EXPECT_NE(GetFileAttributesA("C:\\WINDOWS\\command.com"), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA("C:\\WINDOWS\\rundll32.exe"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA("C:\\WINDOWS\\SYSTEM\\cmd.exe"), INVALID_FILE_ATTRIBUTES);

  // command.com says it in its own words.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  char line[] = "C:\\WINDOWS\\command.com /C nosuch 2>C:\\err.txt";
  ASSERT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::ifstream err(machine.drive('C') / "err.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "Bad command or file name\r\n");
}

TEST_F(MachineProgramsTest, ProgramTheMachineHasStaysAsItIs) {
  // A test's own stand-in is not written over when the machine is set up again.
  Write(kCmd, "#!/bin/sh\nexit 77\n");
  std::filesystem::permissions(Host(kCmd), std::filesystem::perms::owner_all);
  platform::ResetMachine();
  platform::EnsureMachine();
  EXPECT_EQ(Read(kCmd), "#!/bin/sh\nexit 77\n");
  EXPECT_EQ(wincrt::system("anything"), 77);
}

TEST_F(MachineProgramsTest, SystemRunsTheCommandThroughCmdAndReturnsItsExitCode) {
  InstallExitCode();
  EXPECT_NE(wincrt::system(nullptr), 0);
  EXPECT_EQ(wincrt::system("exit /b 5"), 5);
  EXPECT_EQ(wincrt::system("nosuchprogram 2>nul"), 9009);
  EXPECT_EQ(wincrt::system("\"C:\\tools\\exit_code.exe\" 6"), 6);
  // The launcher's form for a batch file: the interpreter itself is the command.
  Write("C:\\work\\three.bat", "@echo off\r\nexit /b 3\r\n");
  EXPECT_EQ(wincrt::system("C:\\WINDOWS\\system32\\cmd.exe /C \"C:\\work\\three.bat\""), 3);

  std::vector<platform::launches::LaunchRecord> starts = platform::launches::Read();
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.front().program, kCmd);
  EXPECT_EQ(starts.front().command_line, kCmd + " /c exit /b 5");
}

TEST_F(MachineProgramsTest, SystemWithoutAnInterpreterFails) {
  ASSERT_TRUE(DeleteFileA(kCmd.c_str()));
  EXPECT_EQ(wincrt::system(nullptr), 0);
  errno = 0;
  EXPECT_EQ(wincrt::system("exit 1"), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(MachineProgramsTest, TestPageStartOfRundll32IsRecorded) {
  const char* parameters = "printui.dll,PrintUIEntry /k /n \"Quorvex P\"";
  HINSTANCE started = ShellExecuteA(nullptr, "open", "rundll32.exe", parameters, nullptr, SW_HIDE);
  EXPECT_GT(reinterpret_cast<INT_PTR>(started), 32);
  std::vector<platform::launches::LaunchRecord> starts = platform::launches::Read();
  auto it = std::find_if(starts.begin(), starts.end(), [](const auto& r) {
    return r.program == "C:\\WINDOWS\\system32\\rundll32.exe";
  });
  ASSERT_NE(it, starts.end());
  EXPECT_NE(it->command_line.find(parameters), std::string::npos) << it->command_line;

  // Run directly, it ends successfully whatever the DLL.
  EXPECT_EQ(Run(std::string("rundll32.exe ") + parameters), 0u);
  EXPECT_EQ(Run("rundll32.exe nosuch.dll,Entry"), 0u);
}

}  // namespace
}  // namespace programs_test
