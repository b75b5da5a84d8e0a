// Message queues: sending (directly on the thread, through the target thread's loop across
// threads, through the machine's window list across processes), posting, retrieving in Windows'
// order (sent, posted, input, quit, paint, timer), dispatching and translating.
#include <atomic>
#include <chrono>

#include "platform/testing/clock.h"
#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

using Steady = std::chrono::steady_clock;

// The tests' guard against a loop nothing can wake: set by the test's thread, read by every
// thread's loop.
std::atomic<std::chrono::milliseconds::rep> g_stall_limit_ms{0};
// Stays set after a stall until SetStallLimit is called again.
std::atomic<bool> g_stalled{false};

// How long a SendMessage to another thread or process waits for its answer at most.
constexpr UINT kSendLimitMs = 10000;
// Used by SendMessageA for broadcast targets outside this process, where one silent window should
// not cost the full limit.
constexpr UINT kBroadcastLimitMs = 1000;

// Zero for both ends means no filter. With min above max the range wraps round: min 0x400 and max
// 0x100 accept 0x500 and 0x0F but not 0x200.
bool InRange(UINT msg, UINT min, UINT max) {
  if (min == 0 && max == 0) return true;
  if (min > max) return msg >= min || msg <= max;
  return msg >= min && msg <= max;
}

// A filter of -1 selects messages without a window, that is, those posted to the thread; a real
// window also matches its descendants.
bool WindowMatches(HWND filter, HWND hwnd) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return hwnd == nullptr;
  return hwnd == filter || IsChild(filter, hwnd);
}

MSG Stamp(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  MSG m{};
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wparam;
  m.lParam = lparam;
  m.time = static_cast<DWORD>(clock::TickMs());
  GetCursorPos(&m.pt);
  return m;
}

// Waits for a message sent to another thread of the process, handling this thread's incoming
// sends meanwhile so that two threads sending to each other never block.
bool SendAcross(const WindowPtr& target, UINT msg, WPARAM wparam, LPARAM lparam, UINT limit_ms,
                LRESULT* result) {
  QueuePtr me = CurrentQueue();
  // Shared by both threads, so if the sender gives up while the procedure is still running, the
  // receiver writes its result into an object that still exists.
  auto s = std::make_shared<SentMessage>();
  s->hwnd = target->hwnd;
  s->msg = msg;
  s->wparam = wparam;
  s->lparam = lparam;
  {
    Guard lock(Lock());
    if (!target->queue->alive) return false;
    target->queue->sent.push_back(s);
  }
  WakeAll();
  const auto deadline = Steady::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    // Runs window procedures, so the lock must not be held here or by the caller; the wait below
    // would also release just one level of it.
    HandleSentMessages(me);
    std::unique_lock<std::recursive_mutex> lock(Lock());
    // Checked before the deadline, so an answer that arrived at the last moment still counts.
    if (s->done) {
      *result = s->result;
      return true;
    }
    if (!target->queue->alive || Steady::now() >= deadline) {
      auto& q = target->queue->sent;
      // Withdraws a message that is still queued, because its parameters may point to data that is
      // gone once the sender returns. If the receiver has already taken it, nothing is found here
      // and the procedure runs on.
      q.erase(std::remove(q.begin(), q.end(), s), q.end());
      return false;
    }
    // The short limit has the deadline and the target's state checked again even when no wake
    // arrives.
    Wake().wait_for(lock, std::chrono::milliseconds(5));
  }
}

// Picks the route by where the window lives: another process, this thread (a direct call, to which
// the limit does not apply) or another thread. The result is zero whenever it returns false.
bool SendAny(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT limit_ms, LRESULT* result) {
  *result = 0;
  WindowPtr w = Find(hwnd);
  if (!w) {
    RemoteWindow r;
    if (FindRemote(hwnd, &r)) return SendRemote(r, msg, wparam, lparam, true, limit_ms, result);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  if (w->queue->thread_id == CurrentThreadId()) {
    *result = CallProc(w, msg, wparam, lparam);
    return true;
  }
  if (!SendAcross(w, msg, wparam, lparam, limit_ms, result)) {
    SetLastError(ERROR_TIMEOUT);
    return false;
  }
  return true;
}

// Returns a snapshot, so no lock is held while the targets' procedures run. A window may be gone
// by its turn, and the send or post to it then simply fails.
std::vector<HWND> BroadcastTargets() {
  std::vector<HWND> out;
  {
    Guard lock(Lock());
    for (HWND h : TopLevel()) {
      WindowPtr w = Find(h);
      // Broadcasts reach pop-up and overlapped top-level windows, not owned children.
      if (w) out.push_back(h);
    }
  }
  for (const RemoteWindow& r : RemoteTopLevel()) out.push_back(r.hwnd);
  return out;
}

// A blocking look runs the thread's idle actions while nothing waits; a program's own pump
// (PeekMessage of every message, removing it) runs at most one each time it finds nothing, so
// that what the action set off is seen by that pump's next look.
bool Fetch(const QueuePtr& q, MSG* out, HWND filter, UINT min, UINT max, UINT flags, bool block) {
  const bool remove = (flags & PM_REMOVE) != 0;
  bool pump_idle = !block && remove && !filter && min == 0 && max == 0;
  auto idle_since = Steady::now();
  for (;;) {
    // Done on every pass, so sent messages go ahead of everything that is queued, and a thread
    // that only peeks still answers other threads.
    HandleSentMessages(q);
    {
      Guard lock(Lock());
      for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
        if (!WindowMatches(filter, it->hwnd) || !InRange(it->message, min, max)) continue;
        *out = *it;
        if (remove) q->posted.erase(it);
        // Kept for GetMessagePos and GetMessageTime, even when the message was only peeked at.
        q->last = *out;
        return true;
      }
    }
    // After raw input was converted the search starts over, so sent and posted messages that
    // arrived meanwhile still come first.
    if (ConvertInput(q)) continue;
    {
      Guard lock(Lock());
      for (auto it = q->input.begin(); it != q->input.end(); ++it) {
        if (!WindowMatches(filter, it->hwnd) || !InRange(it->message, min, max)) continue;
        *out = *it;
        if (remove) {
          q->input.erase(it);
          // Noted only on removal; a message peeked at and fetched later would otherwise be noted
          // twice.
          NoteInputMessage(q, *out);
        }
        q->last = *out;
        return true;
      }
      // Quit is a flag looked at after the posted and input queues, so matching messages already
      // waiting there are delivered first. The filters do not hold it back.
      if (q->quit) {
        *out = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(q->quit_code), 0);
        if (remove) q->quit = false;
        q->last = *out;
        return true;
      }
    }
    if (FetchPaint(q, filter, min, max, out) || FetchTimer(q, filter, min, max, remove, out)) {
      Guard lock(Lock());
      q->last = *out;
      return true;
    }
    // Nothing left to paint: the paint cycle is over, and the desktop shows its result.
    PresentToDesktop(q);
    if (!block) {
      if (!pump_idle) return false;
      // Cleared before the action runs, so the pass after it returns false if there is still
      // nothing, instead of taking a second action.
      pump_idle = false;
      std::function<void()> action;
      {
        Guard lock(Lock());
        if (q->idle.empty()) return false;
        // The action is taken out under the lock but run without it, since it may send, post or
        // queue further actions.
        action = std::move(q->idle.front());
        q->idle.pop_front();
      }
      action();
      continue;
    }

    std::function<void()> action;
    {
      Guard lock(Lock());
      if (!q->idle.empty()) {
        action = std::move(q->idle.front());
        q->idle.pop_front();
      }
    }
    if (action) {
      action();
      // Running an action counts as progress, so the stall limit is measured from the last one.
      idle_since = Steady::now();
      continue;
    }
    // Comes after the idle actions, so a test's queued actions see the box still open.
    if (AnswerIdleMessageBox(q)) continue;
    {
      std::unique_lock<std::recursive_mutex> lock(Lock());
      // The queues are checked again under the lock, so a message posted since the search above is
      // not slept through. The 5 ms limit brings the loop back for timers and raw input, which may
      // come without a wake.
      if (q->sent.empty() && q->posted.empty() && q->input.empty() && !q->quit)
        Wake().wait_for(lock, std::chrono::milliseconds(5));
      const std::chrono::milliseconds stall_limit(g_stall_limit_ms.load());
      // A limit of zero turns the guard off.
      if (stall_limit.count() > 0 && Steady::now() - idle_since > stall_limit &&
          q->posted.empty() && q->input.empty()) {
        // A loop that nothing can ever wake (a test forgot to answer): end it instead of
        // hanging the test.
        g_stalled = true;
        // The next pass turns this into a WM_QUIT with code -1, which ends an ordinary message
        // loop.
        q->quit = true;
        q->quit_code = -1;
        idle_since = Steady::now();
      }
    }
  }
}

// A sleep on the manual clock by a thread that runs a message loop: nobody else would advance
// the clock, so the sleep moves it, stopping at each timer's due time on the way.
bool UiSleep(std::uint64_t ms) {
  // Only looks for a queue, so a worker thread that has none is turned away here.
  QueuePtr q = ExistingQueue();
  if (!q) return false;
  bool ui;
  {
    Guard lock(Lock());
    // A thread counts as one with a user interface if it is inside a blocking look, has timers or
    // owns a top-level window.
    ui = q->loop_depth > 0 || !q->timers.empty();
    if (!ui)
      for (HWND h : TopLevel())
        if (WindowPtr w = Find(h); w && w->queue == q) {
          ui = true;
          break;
        }
  }
  if (!ui) return false;
  const std::uint64_t deadline = clock::TickMs() + ms;
  for (;;) {
    std::uint64_t now = clock::TickMs();
    if (now >= deadline) break;
    std::uint64_t next = NextTimerDue();
    // Sleeping 50 ms at time 100 with a timer due at 120 takes steps of 20 and 30. A timer that is
    // already due, or due after the deadline, does not shorten the step.
    std::uint64_t step = (next > now && next < deadline) ? next - now : deadline - now;
    clock::Advance(step);
  }
  return true;
}

// Its initializer installs the hook at program start; the value itself is not read.
[[maybe_unused]] const bool g_hooked = (clock::SetManualSleepHook(&UiSleep), true);

}  // namespace

// A failed send gives 0, just like a procedure that answered 0; the last error is set on failure.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  SendAny(hwnd, msg, wparam, lparam, kSendLimitMs, &r);
  return r;
}

void PostTo(const QueuePtr& queue, const MSG& msg) {
  {
    Guard lock(Lock());
    queue->posted.push_back(msg);
  }
  // Wakes the waiting threads after the lock is released, so they can take it at once.
  WakeAll();
}

// Runs the messages other threads have sent to this queue, one at a time and without the lock,
// since a procedure may send messages itself and come back in here.
bool HandleSentMessages(const QueuePtr& queue) {
  bool any = false;
  for (;;) {
    SentPtr s;
    {
      Guard lock(Lock());
      if (queue->sent.empty()) return any;
      s = queue->sent.front();
      queue->sent.pop_front();
      // A counter rather than a flag, because such nested calls overlap; InSendMessage reads it.
      ++queue->in_send;
    }
    any = true;
    LRESULT r = 0;
    // If the window is gone the message is still marked done with result 0, so the sender does not
    // wait for its full limit.
    if (WindowPtr w = Find(s->hwnd)) r = CallProc(w, s->msg, s->wparam, s->lparam);
    {
      Guard lock(Lock());
      --queue->in_send;
      s->result = r;
      s->done = true;
    }
    WakeAll();
  }
}

}  // namespace platform::window

namespace platform::ui {

// Starts a new watch: it also clears the mark of an earlier stall.
void SetStallLimit(std::chrono::milliseconds limit) {
  window::g_stall_limit_ms = limit.count();
  window::g_stalled = false;
}
bool Stalled() {
  return window::g_stalled;
}

}  // namespace platform::ui

using namespace platform::window;

extern "C" {

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (hwnd == HWND_BROADCAST) {
    // A window that does not answer holds a broadcast up for a moment only.
    for (HWND h : BroadcastTargets()) {
      LRESULT ignored;
      SendAny(h, msg, wparam, lparam, Find(h) ? kSendLimitMs : kBroadcastLimitMs, &ignored);
    }
    return 0;
  }
  return Send(hwnd, msg, wparam, lparam);
}

LRESULT WINAPI SendMessageTimeoutA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, UINT flags,
                                   UINT timeout, PDWORD_PTR result) {
  (void)flags;
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : BroadcastTargets()) {
      LRESULT ignored;
      // The timeout applies to each window in turn, so a broadcast can take several times as long.
      SendAny(h, msg, wparam, lparam, timeout, &ignored);
    }
    if (result) *result = 0;
    return TRUE;
  }
  LRESULT r = 0;
  if (!SendAny(hwnd, msg, wparam, lparam, timeout, &r)) {
    if (result) *result = 0;
    return 0;
  }
  if (result) *result = static_cast<DWORD_PTR>(r);
  return TRUE;
}

// Within the thread this is a direct call; for another thread it queues the message ahead of
// posted ones and returns without waiting for the answer.
BOOL WINAPI SendNotifyMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  WindowPtr w = Find(hwnd);
  if (!w) {
    RemoteWindow r;
    LRESULT ignored;
    if (FindRemote(hwnd, &r)) return SendRemote(r, msg, wparam, lparam, false, 0, &ignored);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (w->queue->thread_id == CurrentThreadId()) {
    CallProc(w, msg, wparam, lparam);
    return TRUE;
  }
  auto s = std::make_shared<SentMessage>();
  s->hwnd = hwnd;
  s->msg = msg;
  s->wparam = wparam;
  s->lparam = lparam;
  s->wait = false;
  {
    Guard lock(Lock());
    w->queue->sent.push_back(s);
  }
  WakeAll();
  return TRUE;
}

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Without a window the message goes to the calling thread's own queue.
  if (!hwnd) return PostThreadMessageA(CurrentThreadId(), msg, wparam, lparam);
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : BroadcastTargets()) PostMessageA(h, msg, wparam, lparam);
    return TRUE;
  }
  WindowPtr w = Find(hwnd);
  if (!w) {
    RemoteWindow r;
    LRESULT ignored;
    if (FindRemote(hwnd, &r)) return SendRemote(r, msg, wparam, lparam, false, 0, &ignored);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PostTo(w->queue, Stamp(hwnd, msg, wparam, lparam));
  return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD thread_id, UINT msg, WPARAM wparam, LPARAM lparam) {
  QueuePtr q = thread_id == CurrentThreadId() ? CurrentQueue() : QueueOfThread(thread_id);
  if (!q) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  PostTo(q, Stamp(nullptr, msg, wparam, lparam));
  return TRUE;
}

// Sets a flag instead of queueing a message; Fetch makes the WM_QUIT from it. A second call before
// that just replaces the code.
void WINAPI PostQuitMessage(int code) {
  QueuePtr q = CurrentQueue();
  {
    Guard lock(Lock());
    q->quit = true;
    q->quit_code = code;
  }
  WakeAll();
}

// Returns -1 for a null message pointer or a dead window, so a loop that tests only for non-zero
// would go on after an error.
BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT min, UINT max) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !FindOrFail(hwnd))
    return -1;
  QueuePtr q = CurrentQueue();
  {
    Guard lock(Lock());
    // Marks the thread as being in a message loop, which UiSleep looks at when a procedure or idle
    // action sleeps during the look.
    ++q->loop_depth;
  }
  Fetch(q, msg, hwnd, min, max, PM_REMOVE, true);
  {
    Guard lock(Lock());
    --q->loop_depth;
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT min, UINT max, UINT flags) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !FindOrFail(hwnd))
    return FALSE;
  return Fetch(CurrentQueue(), msg, hwnd, min, max, flags, false) ? TRUE : FALSE;
}

BOOL WINAPI WaitMessage() {
  QueuePtr q = CurrentQueue();
  MSG m;
  {
    Guard lock(Lock());
    ++q->loop_depth;
  }
  // Waiting is a blocking look that leaves the message where it is.
  Fetch(q, &m, nullptr, 0, 0, PM_NOREMOVE, true);
  {
    Guard lock(Lock());
    --q->loop_depth;
  }
  return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  UINT vk = static_cast<UINT>(msg->wParam);
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // Stays -1 for keys that give no character, such as F5. For letters, Ctrl wins over Shift:
  // Ctrl+C gives 'C' - 'A' + 1 = 3.
  int ch = -1;
  if (vk == 0xE7)  // VK_PACKET: typed text carries its character in the scan-code bits
    ch = static_cast<int>((static_cast<DWORD>(msg->lParam) >> 16) & 0xff);
  else if (vk >= 'A' && vk <= 'Z')
    ch = ctrl ? static_cast<int>(vk - 'A' + 1)
              : (shift ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a'));
  else if (vk >= '0' && vk <= '9' && !shift)
    ch = static_cast<int>(vk);
  else if (vk == VK_SPACE)
    ch = ' ';
  else if (vk == VK_RETURN)
    ch = '\r';
  else if (vk == VK_ESCAPE)
    ch = 0x1B;
  else if (vk == VK_BACK)
    ch = 8;
  else if (vk == VK_TAB)
    ch = '\t';
  else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
    ch = static_cast<int>('0' + vk - VK_NUMPAD0);
  // TRUE reports that this was a key-down message, not that a character was produced.
  if (ch < 0) return TRUE;
  MSG c = *msg;
  c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  c.wParam = static_cast<WPARAM>(ch);
  QueuePtr q = CurrentQueue();
  {
    Guard lock(Lock());
    // Put at the front so that the character follows its key directly, before messages that were
    // already posted.
    q->posted.push_front(c);
  }
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a timer that exists calls its procedure: a posted WM_TIMER with a stray lParam
    // calls nothing.
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!TimerExists(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(platform::clock::TickMs()));
    return 0;
  }
  if (!msg->hwnd) return 0;
  WindowPtr w = FindOrFail(msg->hwnd);
  if (!w) return 0;
  // A window procedure runs only on the thread that owns the window, so a message fetched
  // elsewhere is refused.
  if (w->queue->thread_id != CurrentThreadId()) {
    SetLastError(ERROR_MESSAGE_SYNC_ONLY);
    return 0;
  }
  if (msg->message != WM_PAINT) return CallProc(w, msg->message, msg->wParam, msg->lParam);
  int before;
  {
    Guard lock(Lock());
    // Comparing this count before and after the call shows whether the procedure began painting.
    before = w->begin_paints;
  }
  LRESULT r = CallProc(w, WM_PAINT, msg->wParam, msg->lParam);
  Guard lock(Lock());
  if (w->begin_paints == before) {
    // A procedure that ignored WM_PAINT does not get it forever.
    w->update.Clear();
    w->internal_paint = false;
    w->ncpaint_pending = false;
  }
  return r;
}

BOOL WINAPI InSendMessage() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  return q->in_send > 0;
}

BOOL WINAPI ReplyMessage(LRESULT) {
  return InSendMessage();
}

DWORD WINAPI GetQueueStatus(UINT flags) {
  QueuePtr q = CurrentQueue();
  DWORD status = 0;
  {
    Guard lock(Lock());
    if (!q->posted.empty()) status |= QS_POSTMESSAGE;
    if (!q->sent.empty()) status |= QS_SENDMESSAGE;
    for (const MSG& m : q->input)
      status |= (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ? QS_KEY
                : m.message == WM_MOUSEMOVE                           ? QS_MOUSEMOVE
                                                                      : QS_MOUSEBUTTON;
  }
  if (HasRawInput()) status |= QS_MOUSEBUTTON;
  // Receives whatever the two looks below find and is thrown away; the timer look is told not to
  // remove anything.
  MSG m;
  if (FetchPaint(q, nullptr, 0, 0, &m)) status |= QS_PAINT;
  if (FetchTimer(q, nullptr, 0, 0, false, &m)) status |= QS_TIMER;
  status &= flags;
  return MAKELONG(static_cast<WORD>(status), static_cast<WORD>(status));
}

BOOL WINAPI GetInputState() {
  return (GetQueueStatus(QS_INPUT) & QS_INPUT) != 0 ? TRUE : FALSE;
}

DWORD WINAPI GetMessagePos() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  return static_cast<DWORD>(
      MAKELONG(static_cast<WORD>(q->last.pt.x), static_cast<WORD>(q->last.pt.y)));
}

LONG WINAPI GetMessageTime() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  return static_cast<LONG>(q->last.time);
}

LPARAM WINAPI GetMessageExtraInfo() {
  return 0;
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!proc) return 0;
  return proc(hwnd, msg, wparam, lparam);
}

}  // extern "C"
