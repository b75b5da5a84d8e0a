// The Toolhelp walk: the system's processes, those machine.ini declares, the caller, and a child
// started with CreateProcess while it runs (and no longer once it has ended).
#include <unistd.h>

#include <vector>

#include "libloaderapi.h"
#include "platform/modules.h"
#include "platform/internal/running_processes.h"
#include "platform/testing/test_machine.h"
#include "shell_test_support.h"
#include "tlhelp32.h"

namespace {

// Takes one process snapshot and returns its entries in the order First and Next give them. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<PROCESSENTRY32> Walk() {
  std::vector<PROCESSENTRY32> out;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_NE(snapshot, INVALID_HANDLE_VALUE);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    out.push_back(entry);
  // Read before CloseHandle, which could change the last error. This code tells the normal end of
  // the list from a walk that broke off early.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  CloseHandle(snapshot);
  return out;
}

// The result points into `list`, so the vector must outlive it; an absent id gives nullptr.
const PROCESSENTRY32* FindPid(const std::vector<PROCESSENTRY32>& list, DWORD pid) {
  for (const PROCESSENTRY32& e : list)
    if (e.th32ProcessID == pid) return &e;
  return nullptr;
}

class ToolhelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The caller is listed under the last part of this path, host.exe, rather than under the test
    // binary's own name.
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\Host\\host.exe"));
  }
  // Constructed before SetUp runs. One program is declared by bare name and one by a full path
  // with a space in it, so both forms get read.
  platform::testing::TestMachine machine_{
      "[Processes]\nRunning=explorer.exe, C:\\Tools\\Status Window.EXE\n"};
};

TEST_F(ToolhelpTest, ListsTheSystemTheDeclaredProgramsAndTheCaller) {
  auto list = Walk();
  ASSERT_GE(list.size(), 5u);
  EXPECT_STREQ(list[0].szExeFile, "[System Process]");
  EXPECT_EQ(list[0].th32ProcessID, 0u);
  EXPECT_STREQ(list[1].szExeFile, "System");
  EXPECT_EQ(list[1].th32ProcessID, 4u);
  // Declared programs follow the two system entries in the order of the ini line. A path is cut
  // down to its file name, with case and spaces kept.
  EXPECT_STREQ(list[2].szExeFile, "explorer.exe");
  EXPECT_STREQ(list[3].szExeFile, "Status Window.EXE");
  EXPECT_EQ(list[2].th32ProcessID, platform::processes::DeclaredProcessId(0));
  const PROCESSENTRY32* self = FindPid(list, static_cast<DWORD>(getpid()));
  ASSERT_NE(self, nullptr);
  EXPECT_STREQ(self->szExeFile, "host.exe");
  EXPECT_EQ(self->th32ParentProcessID, static_cast<DWORD>(getppid()));
  EXPECT_EQ(self->dwSize, sizeof(PROCESSENTRY32));
}

// The child polls for stop.txt at most 200 times with 0.05 s pauses, about 10 seconds, so it ends
// by itself even if an ASSERT leaves the test early.
TEST_F(ToolhelpTest, AChildIsListedWhileItRunsAndNotAfter) {
  shell_test::ShellTest::Write(
      "C:\\Tools\\waiter.exe",
      "#!/bin/sh\ni=0\nwhile [ ! -f stop.txt ] && [ $i -lt 200 ]; do sleep 0.05; "
      "i=$((i+1)); done\n");
  // The script must be executable on the host before CreateProcess can start it.
  ASSERT_EQ(chmod((machine_.drive('C') / "Tools" / "waiter.exe").c_str(), 0755), 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  char command[] = "C:\\Tools\\waiter.exe";
  ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, "C:\\Tools",
                             &startup, &info))
      << GetLastError();
  const PROCESSENTRY32* child = nullptr;
  // Held in a variable because `child` points into it.
  auto running = Walk();
  child = FindPid(running, info.dwProcessId);
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->szExeFile, "waiter.exe");
  EXPECT_EQ(child->th32ParentProcessID, static_cast<DWORD>(getpid()));

  // The child was started in C:\Tools, so its relative check for stop.txt finds this file and the
  // loop ends.
  shell_test::ShellTest::Write("C:\\Tools\\stop.txt", "");
  ASSERT_EQ(WaitForSingleObject(info.hProcess, 5000), WAIT_OBJECT_0);
  // The process handle is still open here, so the entry goes away when the process ends, not when
  // its handle is closed.
  EXPECT_EQ(FindPid(Walk(), info.dwProcessId), nullptr);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
}

TEST_F(ToolhelpTest, ErrorsAndTheNamesKernel32Exports) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = 296;  // too small for the x64 record
  EXPECT_FALSE(Process32First(snapshot, &entry));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_LENGTH));
  // With the size put right, the null handle is the one thing left to refuse.
  entry.dwSize = sizeof entry;
  EXPECT_FALSE(Process32First(nullptr, &entry));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // First starts over.
  ASSERT_TRUE(Process32First(snapshot, &entry));
  ASSERT_TRUE(Process32Next(snapshot, &entry));
  ASSERT_TRUE(Process32First(snapshot, &entry));
  EXPECT_EQ(entry.th32ProcessID, 0u);
  CloseHandle(snapshot);

  HMODULE kernel = LoadLibraryA("kernel32");
  ASSERT_NE(kernel, nullptr);
  for (const char* name : {"CreateToolhelp32Snapshot", "Process32First", "Process32Next"})
    EXPECT_NE(GetProcAddress(kernel, name), nullptr) << name;
  FreeLibrary(kernel);
}

// In the 9x family a program declared by bare name is listed with a full path in the SYSTEM
// folder, where the other family gives the file name alone.
TEST(ToolhelpNine, Windows9xEntriesHoldTheFullPath) {
  platform::testing::TestMachine machine(
      "[Windows]\nVersion=4.10.2222\nFamily=9x\n[Processes]\nRunning=explorer.exe\n");
  auto list = Walk();
  ASSERT_GE(list.size(), 3u);
  EXPECT_STREQ(list[2].szExeFile, "C:\\WINDOWS\\SYSTEM\\explorer.exe");
}

}  // namespace
