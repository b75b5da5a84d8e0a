// The taskbar and the work area that it leaves, as machine.ini describes them.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_machine.h"
#include "windows.h"

using platform::testing::TestMachine;

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(AppBarTest, TaskbarPlaceStateAndWorkAreaFollowTheMachine) {
  const struct {
    const char* taskbar;
    UINT edge;
    RECT bar;
    RECT work;
    UINT_PTR state;
  } cases[] = {
      {"", ABE_BOTTOM, {0, 738, 1024, 768}, {0, 0, 1024, 738}, ABS_ALWAYSONTOP},
      {"Edge=top\nSize=40\n", ABE_TOP, {0, 0, 1024, 40}, {0, 40, 1024, 768}, ABS_ALWAYSONTOP},
      {"Edge=left\nAlwaysOnTop=0\n", ABE_LEFT, {0, 0, 30, 768}, {30, 0, 1024, 768}, 0},
      {"Edge=right\nAutoHide=1\n",
       ABE_RIGHT,
       {994, 0, 1024, 768},
       {0, 0, 1024, 768},
       ABS_AUTOHIDE | ABS_ALWAYSONTOP},
  };
  for (const auto& c : cases) {
    TestMachine machine(std::string("[Computer]\nScreenWidth=1024\nScreenHeight=768\n[Taskbar]\n") +
                        c.taskbar);
    APPBARDATA data{};
    data.cbSize = sizeof(data);
    ASSERT_TRUE(SHAppBarMessage(ABM_GETTASKBARPOS, &data)) << c.taskbar;
    EXPECT_EQ(data.uEdge, c.edge) << c.taskbar;
    EXPECT_TRUE(SameRect(data.rc, c.bar)) << c.taskbar;
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &data), c.state) << c.taskbar;
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(SameRect(work, c.work)) << c.taskbar;
  }
}

TEST(AppBarTest, ShortRecordIsRefusedAndTheFunctionIsInShell32) {
  TestMachine machine;
  APPBARDATA data{};
  data.cbSize = 8;
  EXPECT_FALSE(SHAppBarMessage(ABM_GETTASKBARPOS, &data));
  EXPECT_FALSE(SHAppBarMessage(ABM_GETTASKBARPOS, nullptr));
  HMODULE shell = LoadLibraryA("shell32.dll");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(shell, "SHAppBarMessage")),
            reinterpret_cast<void*>(&SHAppBarMessage));
}
