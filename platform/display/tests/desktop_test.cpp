// The windows of a process on a desktop (an Xvfb screen of the test's own): what the screen
// shows is the window's picture, the desktop's mouse and keys reach the dialog as a person's
// would, and a process that does not ask for the desktop never connects to it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal/dialog_builder.h"
#include "platform/internal/gdi_surface.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"
#include "windows.h"
#include "xvfb_screen.h"

namespace {

using platform::display::testing::XvfbScreen;
namespace fs = std::filesystem;

constexpr WORD kPrint = 10, kName = 11, kDuplex = 12;
constexpr const char* kTitle = "Sample dialog";
constexpr const char* kDesktopMachine = "[Screen]\nDesktop=yes\n";

struct Log {
  int clicks = 0;
  int ended = 0;
  bool box_on_click = false;
  int box_result = 0;
};
Log g_log;
std::vector<HWND> g_dialogs;  // destroyed at the end of each test

INT_PTR CALLBACK SampleProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_COMMAND) return FALSE;
  if (LOWORD(wparam) == kPrint && HIWORD(wparam) == BN_CLICKED) {
    ++g_log.clicks;
    if (g_log.box_on_click) g_log.box_result = MessageBoxA(hwnd, "Printed.", "Sample box", MB_OK);
  }
  if (LOWORD(wparam) == IDCANCEL) {
    g_log.ended = IDCANCEL;
    EndDialog(hwnd, IDCANCEL);
  }
  return TRUE;
}

// A dialog with an edit, a check box and a push button, in that tab order, at (100, 80).
HWND ShowSampleDialog() {
  platform::controls::DialogBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 160, 80,
                                      kTitle);
  b.Item(0x81, "", kName, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 10, 8,
         140, 12);
  b.Item(0x80, "Duplex", kDuplex, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 26, 80,
         10);
  b.Item(0x80, "Print", kPrint, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 10, 44, 50, 14);
  HWND dialog = CreateDialogIndirectParamA(nullptr, b.get(), nullptr, SampleProc, 0);
  SetWindowPos(dialog, nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(dialog, SW_SHOW);
  g_dialogs.push_back(dialog);
  return dialog;
}

void DestroyDialogs() {
  for (HWND dialog : g_dialogs)
    if (IsWindow(dialog)) DestroyWindow(dialog);
  g_dialogs.clear();
}

bool GtkLoaded() {
  void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (gtk) dlclose(gtk);
  return gtk != nullptr;
}

// What these tests look at belongs to the whole process and stays with it: whether it loaded
// the toolkit (a loaded library is never unloaded) and the desktop its presenter connected to
// (once a process). The first test a process runs runs in it; each later one runs in a process
// of its own (this program again, with that test alone) whose output and exit code it checks,
// so that the program run whole gives each test the fresh process it has under ctest. True
// when the test ran there and its body is not to run here.
bool RanInAProcessOfItsOwn() {
  static int begun = 0;
  if (begun++ == 0) return false;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  char self[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    ADD_FAILURE() << "cannot find this program to run " << test->name() << " alone";
    return true;
  }
  const std::string command = std::string("'") + self +
                              "' --gtest_filter=" + test->test_suite_name() + "." + test->name() +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot start " << command;
    return true;
  }
  std::string output;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << test->name() << " failed in a process of its own:\n"
      << output;
  return true;
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("QVX_DESKTOP");
    // The desktop's accessibility bridge is not what these tests look at.
    setenv("NO_AT_BRIDGE", "1", 1);
    g_log = Log{};
    ASSERT_TRUE(screen_.started());
  }
  void TearDown() override { DestroyDialogs(); }

  // True once the screen, cut to the window's rectangle, shows the window's own picture.
  bool OnScreen(HWND hwnd, int limit_ms = 10000) {
    fs::path own = machine_.root() / "window.png", shown = machine_.root() / "screen.png";
    std::string why;
    bool same = platform::ui::RunUntil(
        [&] {
          RECT r{};
          GetWindowRect(hwnd, &r);
          return platform::ui::SaveWindowPicture(hwnd, own) && screen_.Picture(r, shown) &&
                 platform::gdi::SamePictures(own, shown, &why);
        },
        std::chrono::milliseconds(limit_ms));
    if (!same) ADD_FAILURE() << why;
    return same;
  }

  // The desktop's pointer to the middle of a window, and a click of the left button there.
  bool ClickOn(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return screen_.Tool({"mousemove", "--sync", std::to_string((r.left + r.right) / 2),
                         std::to_string((r.top + r.bottom) / 2), "click", "1"});
  }

  bool Mapped(const std::string& title) {
    return screen_.Tool({"search", "--onlyvisible", "--name", "^" + title + "$"});
  }
  bool Exists(const std::string& title) {
    return screen_.Tool({"search", "--name", "^" + title + "$"});
  }

  // Runs the loop until `condition` holds on the desktop's side.
  bool Until(const std::function<bool()>& condition) {
    return platform::ui::RunUntil(condition, std::chrono::milliseconds(10000));
  }

  XvfbScreen screen_;
  platform::testing::TestMachine machine_{kDesktopMachine};
};

TEST_F(DesktopTest, TheScreenShowsTheDialogPixelForPixel) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  EXPECT_TRUE(OnScreen(dialog));
  EXPECT_TRUE(Mapped(kTitle));
}

TEST_F(DesktopTest, AClickOnTheButtonIsOneCommandAndAClickOnTheCheckBoxChecksIt) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  ASSERT_TRUE(ClickOn(GetDlgItem(dialog, kPrint)));
  EXPECT_TRUE(Until([] { return g_log.clicks > 0; }));
  platform::ui::RunUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(g_log.clicks, 1);

  ASSERT_TRUE(ClickOn(GetDlgItem(dialog, kDuplex)));
  EXPECT_TRUE(Until([&] { return IsDlgButtonChecked(dialog, kDuplex) == BST_CHECKED; }));
  EXPECT_EQ(SendDlgItemMessageA(dialog, kDuplex, BM_GETCHECK, 0, 0), 1);
  EXPECT_TRUE(OnScreen(dialog));
}

TEST_F(DesktopTest, TypedKeysReachTheFocusedEditTabMovesOnAndEscapeCancels) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  HWND edit = GetDlgItem(dialog, kName);
  SetFocus(edit);
  RECT r{};
  GetWindowRect(dialog, &r);
  // The screen has no window manager: keys go to the window under the pointer.
  ASSERT_TRUE(screen_.Tool(
      {"mousemove", "--sync", std::to_string(r.left + 30), std::to_string(r.top + 8)}));
  ASSERT_TRUE(screen_.Tool({"type", "Ab1"}));
  char text[32] = {};
  EXPECT_TRUE(Until([&] {
    GetWindowTextA(edit, text, sizeof(text));
    return std::string(text) == "Ab1";
  })) << text;
  ASSERT_TRUE(screen_.Tool({"key", "Tab"}));
  EXPECT_TRUE(Until([&] { return GetFocus() == GetDlgItem(dialog, kDuplex); }));
  ASSERT_TRUE(screen_.Tool({"key", "Escape"}));
  EXPECT_TRUE(Until([] { return g_log.ended == IDCANCEL; }));
}

TEST_F(DesktopTest, AMessageBoxFromTheButtonIsAboveTheDialogAndOkEndsIt) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  g_log.box_on_click = true;
  // Inside the box's own loop: once the screen shows the box, click its OK button.
  bool box_shown = false;
  int tries = 0;
  std::function<void()> step = [&] {
    HWND box = platform::ui::OpenMessageBox();
    fs::path own = machine_.root() / "box.png", shown = machine_.root() / "box_screen.png";
    RECT r{};
    if (box) GetWindowRect(box, &r);
    if (box && platform::ui::SaveWindowPicture(box, own) && screen_.Picture(r, shown) &&
        platform::gdi::SamePictures(own, shown)) {
      box_shown = true;
      EXPECT_TRUE(ClickOn(FindWindowExA(box, nullptr, "Button", "OK")));
      return;
    }
    if (++tries > 400) {
      if (box) platform::ui::AnswerMessageBox(IDCANCEL);  // never hang the test
      return;
    }
    platform::ui::WhenIdle(step);
  };
  platform::ui::WhenIdle(step);
  ASSERT_TRUE(ClickOn(GetDlgItem(dialog, kPrint)));
  EXPECT_TRUE(Until([] { return g_log.box_result != 0; }));
  EXPECT_TRUE(box_shown);
  EXPECT_EQ(g_log.box_result, IDOK);
  EXPECT_TRUE(Until([&] { return !Exists("Sample box"); }));
  EXPECT_TRUE(OnScreen(dialog));

  ASSERT_TRUE(ClickOn(GetDlgItem(dialog, kDuplex)));
  EXPECT_TRUE(Until([&] { return IsDlgButtonChecked(dialog, kDuplex) == BST_CHECKED; }));
}

TEST_F(DesktopTest, HidingUnmapsMovingMovesAndDestroyingRemoves) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  ShowWindow(dialog, SW_HIDE);
  EXPECT_TRUE(Until([&] { return !Mapped(kTitle); }));
  EXPECT_TRUE(Exists(kTitle));
  ShowWindow(dialog, SW_SHOW);
  SetWindowPos(dialog, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT r{};
  GetWindowRect(dialog, &r);
  EXPECT_EQ(r.left, 300);
  EXPECT_TRUE(OnScreen(dialog));
  DestroyWindow(dialog);
  EXPECT_TRUE(Until([&] { return !Exists(kTitle); }));
}

TEST_F(DesktopTest, TheEnvironmentAsksForOneRun) {
  if (RanInAProcessOfItsOwn()) return;
  platform::testing::TestMachine headless;
  setenv("QVX_DESKTOP", "1", 1);
  HWND dialog = ShowSampleDialog();
  EXPECT_TRUE(OnScreen(dialog));
  EXPECT_GE(screen_.Connections(), 1);
  unsetenv("QVX_DESKTOP");
}

TEST_F(DesktopTest, AFloodOfRepaintsAndOddSizesEndOnTheScreenAsPainted) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  for (int i = 0; i < 2000; ++i) {
    SetDlgItemTextA(dialog, kName, std::to_string(i).c_str());
    UpdateWindow(dialog);
    if (i % 100 == 0) platform::ui::RunUntilIdle();
  }
  EXPECT_TRUE(OnScreen(dialog));
  // Zero-sized, off the screen and larger than it: nothing breaks, and it comes back.
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
  platform::ui::RunUntil([] { return false; }, std::chrono::milliseconds(200));
  SetWindowPos(dialog, nullptr, -5000, -5000, 2000, 1500, SWP_NOZORDER);
  platform::ui::RunUntil([] { return false; }, std::chrono::milliseconds(200));
  SetWindowPos(dialog, nullptr, 60, 40, 240, 160, SWP_NOZORDER);
  EXPECT_TRUE(OnScreen(dialog));
}

TEST_F(DesktopTest, ADesktopThatGoesAwayLeavesTheProcessHeadless) {
  if (RanInAProcessOfItsOwn()) return;
  HWND dialog = ShowSampleDialog();
  ASSERT_TRUE(OnScreen(dialog));
  ::testing::internal::CaptureStderr();
  screen_.Stop();
  for (int i = 0; i < 20; ++i) {
    InvalidateRect(dialog, nullptr, TRUE);
    platform::ui::RunUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("went away"), std::string::npos) << err;
  EXPECT_EQ(err.find("went away"), err.rfind("went away"));
  // The window goes on as it would headless.
  platform::ui::Click(GetDlgItem(dialog, kPrint));
  platform::ui::RunUntilIdle();
  EXPECT_EQ(g_log.clicks, 1);
  EXPECT_TRUE(platform::ui::SaveWindowPicture(dialog, machine_.root() / "after.png"));
}

// Without the machine asking, or with another toolkit in the process, or with no display,
// the process never connects, and its windows stay as they are headless.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("QVX_DESKTOP");
    g_log = Log{};
  }
  void TearDown() override { DestroyDialogs(); }
};

TEST_F(HeadlessTest, AMachineThatDoesNotAskNeverConnects) {
  if (RanInAProcessOfItsOwn()) return;
  XvfbScreen screen;
  ASSERT_TRUE(screen.started());
  platform::testing::TestMachine machine;
  HWND dialog = ShowSampleDialog();
  platform::ui::RunUntilIdle();
  platform::ui::Click(GetDlgItem(dialog, kPrint));
  platform::ui::RunUntilIdle();
  EXPECT_EQ(g_log.clicks, 1);
  EXPECT_EQ(screen.Connections(), 0);
  EXPECT_FALSE(GtkLoaded());
}

TEST_F(HeadlessTest, AProcessWithAToolkitOfItsOwnNeverStartsThePresenter) {
  if (RanInAProcessOfItsOwn()) return;
  XvfbScreen screen;
  ASSERT_TRUE(screen.started());
  void* gtk = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_GLOBAL);
  ASSERT_NE(gtk, nullptr);
  platform::testing::TestMachine machine(kDesktopMachine);
  ::testing::internal::CaptureStderr();
  ShowSampleDialog();
  platform::ui::RunUntilIdle();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(screen.Connections(), 0);
}

TEST_F(HeadlessTest, NoDisplayIsOneLineOnStderrAndTheWindowsStayHeadless) {
  if (RanInAProcessOfItsOwn()) return;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  platform::testing::TestMachine machine(kDesktopMachine);
  ::testing::internal::CaptureStderr();
  HWND dialog = ShowSampleDialog();
  platform::ui::RunUntilIdle();
  HWND second = ShowSampleDialog();
  platform::ui::RunUntilIdle();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_FALSE(GtkLoaded());
  EXPECT_TRUE(platform::ui::SaveWindowPicture(dialog, machine.root() / "dialog.png"));
  DestroyWindow(second);
}

}  // namespace
