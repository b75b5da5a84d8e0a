// The machine-wide window list: another process finds this process's window and reaches it
// with SendMessage and WM_COPYDATA, the data copied; registered messages agree across
// processes.
#include <spawn.h>
#include <sys/wait.h>

#include "platform/testing/child_environment.h"
#include "window_test_support.h"

using namespace window_test;

namespace {

// The test process registers a window and starts a helper program that sends it messages, while
// ReceiverProc stores what arrives in the globals below. Delivery needs this process to pump
// messages, so the test runs the message loop until the helper exits and compares the globals and
// the exit status only afterwards. A second test plants a stale entry in the window directory and
// checks that lookups ignore and delete it.
class CrossProcessTest : public WindowTest {};

std::string g_copied;
ULONG_PTR g_tag = 0;
UINT g_shared = 0;

LRESULT CALLBACK ReceiverProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COPYDATA) {
    auto* cds = reinterpret_cast<COPYDATASTRUCT*>(l);
    // The text is copied out because lpData is valid only while this message is being handled.
    g_copied.assign(static_cast<const char*>(cds->lpData));
    g_tag = cds->dwData;
    // This is the result SendMessage gives the sender; the test looks for the same 5 as the
    // helper's exit status.
    return 5;
  }
  if (msg == WM_USER + 50) {
    g_shared = static_cast<UINT>(w);
    return 1;
  }
  return DefWindowProcA(h, msg, w, l);
}

TEST_F(CrossProcessTest, AnotherProcessFindsTheWindowAndSendsCopyData) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ReceiverProc;
  wc.lpszClassName = "QvxReceiver";
  RegisterClassA(&wc);
  HWND h = CreateWindowExA(0, "QvxReceiver", "Receiver window", WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  Remember(h);
  g_copied.clear();
  g_shared = 0;

  std::string program = std::string(QVX_TEST_PROGRAMS) + "/win32_window_tests_copydata_sender";
  // The class name is in lower case although it was registered as QvxReceiver, because class names
  // compare without regard to case.
  std::vector<std::string> args = {program, "qvxreceiver", "Receiver window"};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  platform::testing::ChildEnvironment child_environment;
  ASSERT_EQ(
      posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), child_environment.get()),
      0);
  int status = 0;
  bool ended = false;
  // The message loop runs while the other process sends; every wait is bounded.
  platform::ui::RunUntil(
      [&] {
        // WNOHANG keeps the loop pumping; once the child is reaped, ended stops further waits on
        // its pid.
        if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
        return ended;
      },
      std::chrono::milliseconds(8000));
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the other process did not finish";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_EQ(g_copied, "hello from the other process");
  EXPECT_EQ(g_tag, 77u);
  EXPECT_EQ(g_shared, RegisterWindowMessageA("QvxSharedMessage"));
  EXPECT_NE(g_shared, 0u);
  char title[64];
  GetWindowTextA(h, title, sizeof(title));
  EXPECT_STREQ(title, "Renamed by the other process");
}

TEST_F(CrossProcessTest, WindowsOfEndedProcessesAreNotFound) {
  // An entry left by a process that no longer exists.
  auto dir = machine_.root() / "windows" / "top";
  std::filesystem::create_directories(dir);
  // The file name is the handle in hex, the same value IsWindow is given next.
  std::ofstream(dir / "7fff0001") << "999999 1 0 51 52\n";
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7fff0001))));
  EXPECT_EQ(FindWindowA(nullptr, "R"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir / "7fff0001"));
}

}  // namespace
