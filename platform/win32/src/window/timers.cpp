// Window and thread timers on the platform clock. A timer is due when the clock passes its
// time; the queue makes WM_TIMER from the earliest due timer only when no posted message waits,
// and a timer that missed several periods fires once.
#include "platform/testing/clock.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Creation order of timers, which decides between two that are due at the same millisecond.
// Changed under Lock().
std::uint64_t g_serial = 0;
UINT_PTR g_next_thread_timer = 0x7FFE;

// Tells whether a timer passes the filters of a message fetch. A range of 0 to 0 lets everything
// through; 0x100 to 0x108 leaves out WM_TIMER, which is 0x113. A filter of -1 accepts thread
// timers alone, and a window accepts its own timers and those of its descendants.
bool Matches(const Timer& t, HWND filter, UINT min, UINT max) {
  if (!(min == 0 && max == 0) && !(WM_TIMER >= min && WM_TIMER <= max)) return false;
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return t.hwnd == nullptr;
  return t.hwnd == filter || (t.hwnd && IsChild(filter, t.hwnd));
}

}  // namespace

// Builds WM_TIMER from the due timer with the earliest time, the older one on a tie. Without
// `remove` the timer is not rearmed, so the next fetch finds it due again.
bool FetchTimer(const QueuePtr& q, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  Guard lock(Lock());
  const std::uint64_t now = clock::TickMs();
  Timer* best = nullptr;
  for (Timer& t : q->timers) {
    if (t.due > now || !Matches(t, filter, min, max)) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.serial < best->serial)) best = &t;
  }
  if (!best) return false;
  MSG m{};
  m.hwnd = best->hwnd;
  m.message = WM_TIMER;
  m.wParam = best->id;
  // The callback travels in lParam, where DispatchMessage looks for it.
  m.lParam = reinterpret_cast<LPARAM>(best->proc);
  m.time = static_cast<DWORD>(now);
  GetCursorPos(&m.pt);
  *out = m;
  // The next time counts from now, not from the missed one: with a period of 100, due at 1000 and
  // fetched at 1350, the timer is next due at 1450.
  if (remove) best->due = now + std::max<UINT>(best->elapse, 1);
  return true;
}

// Earliest due time over the queues of all threads. It may already have passed, and is UINT64_MAX
// when there is no timer.
std::uint64_t NextTimerDue() {
  Guard lock(Lock());
  std::uint64_t best = UINT64_MAX;
  for (const QueuePtr& q : AllQueues())
    for (const Timer& t : q->timers) best = std::min(best, t.due);
  return best;
}

// Looks in the calling thread's queue alone; window, id and callback must all agree.
bool TimerExists(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  for (const Timer& t : q->timers)
    if (t.hwnd == hwnd && t.id == id && t.proc == proc) return true;
  return false;
}

// Must run while Find still knows the window, since the queue is reached through it.
void KillWindowTimers(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (!w) return;
  Guard lock(Lock());
  auto& timers = w->queue->timers;
  timers.erase(
      std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
      timers.end());
}

}  // namespace platform::window

using namespace platform::window;

extern "C" {

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  QueuePtr q;
  if (hwnd) {
    WindowPtr w = FindOrFail(hwnd);
    if (!w) return 0;
    // A window's timer can be set only from the thread that owns the window.
    if (w->queue->thread_id != CurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return 0;
    }
    q = w->queue;
  } else {
    q = CurrentQueue();
  }
  // Windows keeps periods between 10 ms and about 24.8 days.
  if (elapse < 10) elapse = 10;
  if (elapse > 0x7FFFFFFF) elapse = 0x7FFFFFFF;
  Guard lock(Lock());
  const std::uint64_t now = platform::clock::TickMs();
  if (!hwnd) {
    // A thread timer gets an id of its own, unless the caller names one it already has.
    Timer* existing = nullptr;
    for (Timer& t : q->timers)
      if (!t.hwnd && t.id == id && id) existing = &t;
    if (existing) {
      existing->elapse = elapse;
      existing->proc = proc;
      existing->due = now + elapse;
      return existing->id;
    }
    UINT_PTR new_id;
    for (;;) {
      new_id = g_next_thread_timer++;
      if (g_next_thread_timer > 0x7FFFFFFF) g_next_thread_timer = 0x7FFE;
      bool used = false;
      // After the counter wraps, a long-lived timer may still hold the number, so the queues of
      // all threads are searched.
      for (const QueuePtr& other : AllQueues())
        for (const Timer& t : other->timers)
          if (!t.hwnd && t.id == new_id) used = true;
      if (!used) break;
    }
    Timer t;
    t.id = new_id;
    t.elapse = elapse;
    t.proc = proc;
    t.due = now + elapse;
    t.serial = ++g_serial;
    q->timers.push_back(t);
    WakeAll();
    return new_id;
  }
  for (Timer& t : q->timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.elapse = elapse;
      t.proc = proc;
      t.due = now + elapse;
      return id ? id : 1;
    }
  Timer t;
  t.hwnd = hwnd;
  t.id = id;
  t.elapse = elapse;
  t.proc = proc;
  t.due = now + elapse;
  t.serial = ++g_serial;
  q->timers.push_back(t);
  WakeAll();
  // Zero would mean failure, so a timer with id 0 reports 1. It is still stored under 0, and
  // KillTimer finds it by that id.
  return id ? id : 1;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
  QueuePtr q;
  if (hwnd) {
    WindowPtr w = FindOrFail(hwnd);
    if (!w) return FALSE;
    q = w->queue;
  } else {
    q = CurrentQueue();
  }
  Guard lock(Lock());
  auto& timers = q->timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  timers.erase(it);
  // A WM_TIMER of it already posted is dropped as well.
  auto& posted = q->posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(),
                              [&](const MSG& m) {
                                return m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == id;
                              }),
               posted.end());
  return TRUE;
}

}  // extern "C"
