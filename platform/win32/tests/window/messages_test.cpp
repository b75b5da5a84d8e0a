// Queues, sending and posting, timers on the manual clock, and sleeps on a UI thread.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "window_test_support.h"

using namespace window_test;
using platform::clock::Advance;

namespace {

class MessagesTest : public WindowTest {};

// Idle actions run in the order they were added, at most one per look, and just when an
// unfiltered, removing PeekMessage finds the queue empty.
TEST_F(MessagesTest, AProgramsPumpRunsOneIdleActionEachTimeItFindsNothing) {
  HWND top = Top();
  platform::ui::RunUntilIdle();
  std::vector<std::string> ran;
  // The first action posts a message: the same look returns it before the next action runs.
  platform::ui::WhenIdle([&] {
    ran.push_back("first");
    PostMessageA(top, WM_USER + 5, 0, 0);
  });
  platform::ui::WhenIdle([&] { ran.push_back("second"); });
  MSG m;
  // Looks that leave the message, or ask for one window or range, run none.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_FALSE(PeekMessageA(&m, top, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  EXPECT_TRUE(ran.empty());
  // The queue is empty, so this look runs "first" and returns the message it posted. "second" has
  // to wait for the next empty look.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 5));
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  // The second action posts nothing, so the look still reports FALSE although it did run
  // something.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MessagesTest, PostedMessagesComeInOrderAndQuitEndsGetMessage) {
  HWND top = Top();
  platform::ui::RunUntilIdle();
  PostMessageA(top, WM_USER + 1, 1, 0);
  PostMessageA(top, WM_USER + 2, 2, 0);
  // A thread message has no window, so DispatchMessage has nowhere to deliver it; it still takes
  // its place in the order.
  PostThreadMessageA(GetCurrentThreadId(), WM_USER + 3, 3, 0);
  PostQuitMessage(9);
  MSG m;
  std::vector<UINT> got;
  // GetMessage returns 0 for WM_QUIT, which is held back until the posted messages are gone. `m`
  // keeps that last message, so the exit code 9 can be read from wParam after the loop.
  while (GetMessageA(&m, nullptr, 0, 0)) {
    got.push_back(m.message);
    DispatchMessageA(&m);
  }
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 3}));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 9u);
}

TEST_F(MessagesTest, PeekMessageFiltersAndNoRemoveLeavesTheMessage) {
  HWND a = Top("a");
  HWND b = Top("b");
  platform::ui::RunUntilIdle();
  PostMessageA(a, WM_USER + 1, 0, 0);
  PostMessageA(b, WM_USER + 2, 0, 0);
  MSG m;
  // The message for `a` was posted first, but the window filter skips it without disturbing it.
  // PM_NOREMOVE leaves the one for `b` to be found again by the next look.
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 2));
  // Equal bounds select a single message number, again out of posting order.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 1));
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
}

TEST_F(MessagesTest, SendToAnotherThreadRunsInThatThreadsLoop) {
  std::atomic<HWND> target{nullptr};
  std::atomic<bool> stop{false};
  std::atomic<DWORD> handled_on{0};
  // The window procedure must be a plain function pointer, so its lambda cannot capture
  // `handled_on`. It reaches it through this static, which has to be set before the thread starts.
  static std::atomic<DWORD>* handled = nullptr;
  handled = &handled_on;
  std::thread other([&] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_USER + 7) {
        *handled = GetCurrentThreadId();
        return static_cast<LRESULT>(w * 2);
      }
      return DefWindowProcA(h, m, w, l);
    };
    wc.lpszClassName = "OtherThread";
    RegisterClassA(&wc);
    HWND h = CreateWindowExA(0, "OtherThread", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                             nullptr);
    // Publishing the handle tells the main thread that the window exists; until then it waits in
    // its loop below.
    target = h;
    MSG m;
    // A message sent from another thread runs inside PeekMessage, even when that call then returns
    // FALSE. Without this loop the sender would stay blocked.
    while (!stop) {
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A window can be destroyed only by the thread that created it, so this happens here and not
    // after the join.
    DestroyWindow(h);
  });
  while (!target) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The procedure doubles wParam: 21 comes back as 42, and 5 as 10 in the timeout variant, which
  // returns success and hands over the answer separately.
  EXPECT_EQ(SendMessageA(target, WM_USER + 7, 21, 0), 42);
  EXPECT_NE(handled_on.load(), GetCurrentThreadId());
  DWORD_PTR result = 0;
  EXPECT_TRUE(SendMessageTimeoutA(target, WM_USER + 7, 5, 0, SMTO_NORMAL, 1000, &result));
  EXPECT_EQ(result, 10u);
  stop = true;
  // The thread refers to locals of this test, so it must end before they go out of scope.
  other.join();
  EXPECT_FALSE(IsWindow(target));
}

TEST_F(MessagesTest, RegisteredMessagesAreStableAndCaseBlind) {
  UINT a = RegisterWindowMessageA("QvxTestMessage");
  // Registered messages get numbers from 0xC000 up, clear of the WM_USER and WM_APP ranges. An
  // empty name is refused with 0.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageA("qvxtestmessage"), a);
  EXPECT_NE(RegisterWindowMessageA("OtherMessage"), a);
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

TEST_F(MessagesTest, WindowTimerOnTheManualClockFiresOnceWhenDue) {
  // The clock is switched before SetTimer so that the due time is counted on the manual clock from
  // the start.
  platform::clock::SetManual(true);
  HWND top = Top();
  platform::ui::RunUntilIdle();
  Log().clear();
  ASSERT_EQ(SetTimer(top, 20, 10000, nullptr), 20u);
  // One millisecond short of the period: nothing may fire until the next Advance(1) reaches 10000.
  Advance(9999);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_TIMER), 0);
  Advance(1);
  platform::ui::RunUntilIdle();
  auto timers = Only({WM_TIMER}, top);
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].wparam, 20u);
  // Missed periods coalesce into one.
  Advance(35000);
  // The timer fired at 10000, and 35000 more pass the due times 20000, 30000 and 40000. They yield
  // one message, so the total becomes 2 and not 4.
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_TIMER, top), 2);
  EXPECT_TRUE(KillTimer(top, 20));
  Advance(20000);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_TIMER, top), 2);
  EXPECT_FALSE(KillTimer(top, 20));
}

TEST_F(MessagesTest, ATimedWaitOnTheUiThreadMovesTheManualClock) {
  platform::clock::SetManual(true);
  HWND top = Top();
  platform::ui::RunUntilIdle();
  ASSERT_EQ(SetTimer(top, 7, 100, nullptr), 7u);
  // Nothing ever sets this event, so the wait can end just by its timeout.
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  const std::uint64_t start = platform::clock::TickMs();
  // Nobody else advances the clock for this thread: the wait times out at its deadline.
  EXPECT_EQ(WaitForSingleObject(event, 500), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(platform::clock::TickMs() - start, 500u);
  Log().clear();
  platform::ui::RunUntilIdle();
  // Five periods of 100 fit into the wait of 500.
  EXPECT_EQ(Count(WM_TIMER, top), 1);  // the periods missed during the wait come as one
  CloseHandle(event);
}

// The timer procedure gets no pointer to caller data, so it reports through this global; the test
// clears it before use.
std::vector<UINT_PTR> g_proc_ids;
void CALLBACK ThreadTimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(msg, static_cast<UINT>(WM_TIMER));
  g_proc_ids.push_back(id);
}

TEST_F(MessagesTest, ThreadTimerGetsItsOwnIdAndStopsAfterKillTimer) {
  platform::clock::SetManual(true);
  g_proc_ids.clear();
  // Without a window the requested ID is not used: SetTimer picks one and returns it. That
  // returned ID is what the procedure receives and what KillTimer needs.
  UINT_PTR id = SetTimer(nullptr, 123456, 10, ThreadTimerProc);
  ASSERT_NE(id, 0u);
  EXPECT_NE(id, 123456u);
  Advance(10);
  // Pumping after each period matters; two periods passed before one pump would merge into a
  // single call.
  platform::ui::RunUntilIdle();
  Advance(10);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(g_proc_ids, (std::vector<UINT_PTR>{id, id}));
  EXPECT_TRUE(KillTimer(nullptr, id));
  // Five more periods pass, and the count must stay at 2.
  Advance(50);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(g_proc_ids.size(), 2u);
}

TEST_F(MessagesTest, TimersWaitForPostedMessagesAndFireInDueOrder) {
  platform::clock::SetManual(true);
  HWND top = Top();
  platform::ui::RunUntilIdle();
  // The later timer is set first, so creation order and due order differ: timer 1 is due at 200
  // and timer 2 at 300.
  SetTimer(top, 2, 300, nullptr);
  SetTimer(top, 1, 200, nullptr);
  Advance(500);
  // Posted after both timers are due, yet handled before them, because WM_TIMER is produced when
  // no posted message waits.
  PostMessageA(top, WM_USER, 0, 0);
  Log().clear();
  platform::ui::RunUntilIdle();
  auto got = Only({WM_TIMER, WM_USER}, top);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].msg, static_cast<UINT>(WM_USER));
  EXPECT_EQ(got[1].wparam, 1u);
  EXPECT_EQ(got[2].wparam, 2u);
  // A posted WM_TIMER with a made-up procedure calls nothing.
  PostMessageA(top, WM_TIMER, 99, 0x1234);
  // There is nothing to compare here: if 0x1234 were called as a procedure, the pump would crash
  // the test.
  platform::ui::RunUntilIdle();
}

TEST_F(MessagesTest, SleepOnTheUiThreadMovesTheManualClock) {
  platform::clock::SetManual(true);
  HWND top = Top();
  SetTimer(top, 5, 100, nullptr);
  platform::ui::RunUntilIdle();
  Log().clear();
  std::uint64_t before = platform::clock::TickMs();
  platform::clock::SleepMs(250);  // would block forever: nobody else advances the clock
  EXPECT_EQ(platform::clock::TickMs() - before, 250u);
  platform::ui::RunUntilIdle();
  // The sleep of 250 passes the due times 100 and 200, which give one message.
  EXPECT_EQ(Count(WM_TIMER, top), 1);  // due on the way, coalesced
}

TEST_F(MessagesTest, SendMessageCallsDirectlyAndBroadcastReachesTopLevelWindows) {
  HWND a = Top("a");
  HWND b = Top("b");
  Log().clear();
  // The send has reached both windows by the time it returns, so the counts need no pump; the
  // posted broadcast further down does.
  SendMessageA(HWND_BROADCAST, WM_USER + 9, 0, 0);
  EXPECT_EQ(Count(WM_USER + 9, a), 1);
  EXPECT_EQ(Count(WM_USER + 9, b), 1);
  PostMessageA(HWND_BROADCAST, WM_USER + 10, 0, 0);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Count(WM_USER + 10), 2);
}

}  // namespace

namespace {

TEST_F(MessagesTest, WindowsEndWithTheirThreadAndSendsToThemFailCleanly) {
  HWND left = nullptr;
  // The handle outlives its window: the system destroys a thread's windows when the thread ends.
  // The join makes sure that has happened and that `left` is written before it is read.
  std::thread([&] {
    left = CreateWindowExA(0, "Recorder", "orphan", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                           nullptr);
  }).join();
  ASSERT_NE(left, nullptr);
  EXPECT_FALSE(IsWindow(left));
  // A send to a dead handle returns 0, which a procedure could return too, so the last error tells
  // the cases apart. It is read before another call can replace it.
  EXPECT_EQ(SendMessageA(left, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_EQ(FindWindowA(nullptr, "orphan"), nullptr);
  EXPECT_FALSE(PostThreadMessageA(0x7ffffff0, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_THREAD_ID));
}

}  // namespace
