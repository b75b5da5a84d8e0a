// Running a thread's queue for tests: until idle, until a condition holds, and the actions a
// message loop runs when it goes idle.
#include <chrono>

#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// A dialog's keys go through IsDialogMessage, as every program's loop does it.
void Handle(MSG& m) {
  if (WindowPtr w = Find(m.hwnd)) {
    WindowPtr top = Root(w);
    if (top && top->dialog && VisibleChain(top) && IsDialogMessageA(top->hwnd, &m)) return;
  }
  TranslateMessage(&m);
  DispatchMessageA(&m);
}

bool RunIdleAction(const QueuePtr& q) {
  std::function<void()> action;
  {
    Guard lock(Lock());
    if (q->idle.empty()) return false;
    action = std::move(q->idle.front());
    q->idle.pop_front();
  }
  action();
  return true;
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

int RunUntilIdle() {
  QueuePtr q = CurrentQueue();
  int handled = 0;
  for (;;) {
    MSG m;
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      ++handled;
      if (m.message == WM_QUIT) break;
      Handle(m);
      continue;
    }
    if (RunIdleAction(q)) continue;
    break;
  }
  return handled;
}

bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds real_limit) {
  QueuePtr q = CurrentQueue();
  const auto deadline = std::chrono::steady_clock::now() + real_limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    MSG m;
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message != WM_QUIT) Handle(m);
      continue;
    }
    if (RunIdleAction(q)) continue;
    std::unique_lock<std::recursive_mutex> lock(Lock());
    Wake().wait_for(lock, std::chrono::milliseconds(2));
  }
}

void WhenIdle(std::function<void()> action) {
  QueuePtr q = CurrentQueue();
  {
    Guard lock(Lock());
    q->idle.push_back(std::move(action));
  }
  WakeAll();
}

}  // namespace platform::ui
