// The window message action: the shutdown message broadcast to the top-level windows once,
// names outside its table, and operations it does not know.
#include "engine/actions/windows_message_action.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "action_line_fixture.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;

std::vector<UINT>& Received() {
  static std::vector<UINT> messages;
  return messages;
}

LRESULT CALLBACK Listener(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message >= 0xC000) Received().push_back(message);  // registered messages only
  return DefWindowProcA(window, message, wparam, lparam);
}

class WindowsMessageActionTest : public ::testing::Test {
 protected:
  WindowsMessageActionTest() {
    Received().clear();
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = Listener;
    window_class.lpszClassName = "ShutdownListener";
    RegisterClassA(&window_class);
    window_ = CreateWindowExA(0, "ShutdownListener", "app", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                              nullptr, nullptr, nullptr);
  }
  ~WindowsMessageActionTest() override {
    if (window_) DestroyWindow(window_);
  }
  bool Run(ActionParams params) {
    return action_test::Perform<WindowsMessageAction>(std::move(params));
  }
  MachineWithLog m_;
  HWND window_ = nullptr;
};

TEST_F(WindowsMessageActionTest, ShutdownAppsIsBroadcastOnce) {
  ASSERT_NE(window_, nullptr);
  const UINT shutdown = RegisterWindowMessageA(kShutdownAppsMessage);
  for (ActionParams params :
       {ActionParams{"Broadcast", "ShutdownApps"}, ActionParams{"broadcast", "shutdownapps"}}) {
    Received().clear();
    EXPECT_TRUE(Run(params));
    EXPECT_EQ(Received(), std::vector<UINT>{shutdown}) << params[1];
  }
}

TEST_F(WindowsMessageActionTest, UnknownNameOrOperationSendsNothing) {
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(Run({"Broadcast", "Other"}));
  EXPECT_TRUE(Run({"Send", "ShutdownApps"}));
  EXPECT_TRUE(Run({}));
  EXPECT_TRUE(Received().empty());
  EXPECT_TRUE(m_.LogHas("WindowsMessageAction::ctor: Invalid operation: Send\r\n"));
}

TEST_F(WindowsMessageActionTest, EqualWithTheNameInAnyCase) {
  auto make = [](ActionParams params) { return std::make_unique<WindowsMessageAction>(params); };
  auto a = make({"Broadcast", "ShutdownApps"});
  EXPECT_TRUE(a->IsEqual(*make({"BROADCAST", "SHUTDOWNAPPS"})));
  EXPECT_FALSE(a->IsEqual(*make({"Post", "ShutdownApps"})));
  EXPECT_FALSE(a->IsEqual(*make({"Broadcast", "Other"})));
  EXPECT_EQ(a->mWeight, 0u);
}

}  // namespace
