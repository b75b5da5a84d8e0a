// Window lookup over the machine's running processes and the window system's top-level windows:
// the name match, the first visible titled window of each process, and the failure lines.
#include "engine/foundation/window_op.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine_test_util.h"
#include "platform/modules.h"

namespace {

using engine_test::MachineWithLog;

// The executable name the process walk gives this test program.
std::string OwnExeName() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  std::string name;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID == GetCurrentProcessId()) name = entry.szExeFile;
  CloseHandle(snapshot);
  return name;
}

std::vector<std::string> Sorted(const std::vector<CStdString>& titles) {
  std::vector<std::string> out(titles.begin(), titles.end());
  std::sort(out.begin(), out.end());
  return out;
}

class WindowOpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA cls{};
    cls.lpfnWndProc = DefWindowProcA;
    cls.lpszClassName = "WindowOpTestFrame";
    RegisterClassA(&cls);
  }
  void TearDown() override {
    for (HWND w : windows_) DestroyWindow(w);
    platform::modules::ShowAll();
  }
  HWND Make(const char* title, bool visible) {
    HWND w = CreateWindowExA(0, "WindowOpTestFrame", title,
                             WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0, 100, 100,
                             nullptr, nullptr, nullptr, nullptr);
    windows_.push_back(w);
    return w;
  }
  MachineWithLog machine_;
  std::vector<HWND> windows_;
};

TEST_F(WindowOpTest, TakesTheFirstVisibleTitledWindowOfAListedProcess) {
  Make("Main window", true);  // lowest
  Make("Hidden", false);      // above it, invisible
  Make("", true);             // topmost, without a title
  const std::string own = OwnExeName();
  ASSERT_FALSE(own.empty());
  CStdString lower = own;
  lower.MakeLower();
  struct Case {
    std::string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a.exe;" + lower + ";b.exe", {"Main window"}},  // any letter case, a separator
      {"A.EXEX" + own + "B.EXE", {"Main window"}},     // no separator
      {"X" + own, {"Main window"}},                    // a part of a listed name
      {"NOTHING.EXE", {}},
  };
  for (const Case& c : cases) {
    CStdString text = c.text;
    EXPECT_EQ(Sorted(WindowOP::GetAllWindowsVisible(text)), c.expected) << c.text;
    CStdString upper = c.text;
    upper.MakeUpper();
    EXPECT_EQ(text, upper);
  }
}

TEST_F(WindowOpTest, EmptyTextGivesNothing) {
  Make("Main window", true);
  CStdString text;
  EXPECT_TRUE(WindowOP::GetAllWindowsVisible(text).empty());
}

TEST_F(WindowOpTest, MissingToolhelpEntriesAreLogged) {
  struct Case {
    const char* entry;
    const char* line;
  };
  const Case cases[] = {
      {"CreateToolhelp32Snapshot",
       "WindowOP::GetAllWindowsVisible:Failed to load CreateToolhelp32Snapshot"},
      {"Process32First", "WindowOP::GetAllWindowsVisible:Failed to load Process32First"},
      {"Process32Next", "WindowOP::GetAllWindowsVisible:Failed to load Process32Next"},
  };
  Make("Main window", true);
  for (const Case& c : cases) {
    platform::modules::HideEntry("kernel32.dll", c.entry);
    CStdString text = OwnExeName();
    EXPECT_TRUE(WindowOP::GetAllWindowsVisible(text).empty()) << c.entry;
    EXPECT_TRUE(machine_.LogHas(c.line)) << c.entry;
    platform::modules::ShowAll();
  }
  CStdString text = OwnExeName();
  EXPECT_EQ(WindowOP::GetAllWindowsVisible(text).size(), 1u);
}

TEST_F(WindowOpTest, MissingGetWindowInfoFindsNoTitle) {
  Make("Main window", true);
  platform::modules::HideEntry("user32.dll", "GetWindowInfo");
  CStdString text = OwnExeName();
  EXPECT_TRUE(WindowOP::GetAllWindowsVisible(text).empty());
}

TEST_F(WindowOpTest, TwoRunningCopiesOfAProgramGiveTwoTitles) {
  const std::filesystem::path program =
      std::filesystem::path(QVX_TEST_PROGRAMS) / "engine_tests_window_owner";
  const std::filesystem::path copy = machine_.host("Apps/owner.exe");
  std::filesystem::create_directories(copy.parent_path());
  std::filesystem::copy_file(program, copy);
  HANDLE quit = CreateEventA(nullptr, TRUE, FALSE, "WindowOwnerQuit");
  ASSERT_NE(quit, nullptr);
  std::vector<PROCESS_INFORMATION> started;
  for (const char* title : {"FirstCopy", "SecondCopy"}) {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    std::string command = std::string("C:\\Apps\\owner.exe ") + title;
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &info))
        << GetLastError();
    started.push_back(info);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while ((FindWindowA(nullptr, "FirstCopy") == nullptr ||
          FindWindowA(nullptr, "SecondCopy") == nullptr) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

  CStdString text = "setup.exe, Owner.EXE";
  EXPECT_EQ(Sorted(WindowOP::GetAllWindowsVisible(text)),
            (std::vector<std::string>{"FirstCopy", "SecondCopy"}));

  SetEvent(quit);
  for (const PROCESS_INFORMATION& info : started) {
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  CloseHandle(quit);
}

}  // namespace
