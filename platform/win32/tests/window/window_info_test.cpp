// GetWindowInfo: the record of a window of this process, its size field and its failure for a
// handle that is gone; and the window walk's entries that callers look up in user32.dll.
#include "window_test_support.h"

using namespace window_test;

namespace {

class WindowInfoTest : public WindowTest {};

TEST_F(WindowInfoTest, RecordOfAWindow) {
  HWND w = CreateWindowExA(WS_EX_TOOLWINDOW, "Recorder", "t", WS_POPUP | WS_VISIBLE, 10, 20, 100,
                           50, nullptr, nullptr, nullptr, nullptr);
  Remember(w);
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetWindowInfo(w, &info));
  EXPECT_EQ(info.cbSize, 60u);
  EXPECT_TRUE(info.dwStyle & WS_VISIBLE);
  EXPECT_TRUE(info.dwExStyle & WS_EX_TOOLWINDOW);
  EXPECT_EQ(info.rcWindow.left, 10);
  EXPECT_EQ(info.rcWindow.top, 20);
  EXPECT_EQ(info.rcWindow.right, 110);
  EXPECT_EQ(info.rcWindow.bottom, 70);
  EXPECT_NE(info.atomWindowType, 0);

  HWND hidden = Top("hidden", WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(GetWindowInfo(hidden, &info));
  EXPECT_FALSE(info.dwStyle & WS_VISIBLE);
  EXPECT_GE(info.rcClient.left, info.rcWindow.left);
  EXPECT_LE(info.rcClient.right, info.rcWindow.right);

  DestroyWindow(w);
  EXPECT_FALSE(GetWindowInfo(w, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(GetWindowInfo(hidden, nullptr));
}

TEST_F(WindowInfoTest, WindowWalkIsExportedByUser32) {
  HMODULE user = LoadLibraryA("user32.dll");
  ASSERT_NE(user, nullptr);
  for (const char* name : {"EnumWindows", "GetWindowThreadProcessId", "GetWindowInfo",
                           "GetWindowTextA", "IsWindowVisible"})
    EXPECT_NE(GetProcAddress(user, name), nullptr) << name;
  FreeLibrary(user);
}

}  // namespace
