// The one clock behind GetTickCount, Sleep, waits and timers. Real by default; a test can
// switch it to manual, and then time moves only when the test advances it.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform::clock {

// Milliseconds since the process's clock started (GetTickCount's count).
std::uint64_t TickMs();
// The machine's time as milliseconds since 1970-01-01 UTC.
std::int64_t UnixTimeMs();

void SetManual(bool manual);
bool IsManual();
// Moves manual time forward and wakes every sleeper and waiter.
void Advance(std::uint64_t ms);
// Sets the wall-clock time the manual clock reports (its tick count is unchanged).
void SetUnixTimeMs(std::int64_t ms);

// Sleeps `ms` on the clock. On the manual clock it returns once time has been advanced by ms.
void SleepMs(std::uint64_t ms);

// How many threads are asleep in SleepMs on the manual clock with their deadline still ahead,
// so that a test can advance only once the thread it drives has gone to sleep, and not again
// while a woken thread has yet to run.
int Sleepers();

// Wakes every thread in WaitForChange without moving time: for waiters whose object was
// signalled by this process.
void Notify();

// Blocks until the clock has moved or `real_limit` has passed on the real clock, whichever is
// first. Waiters that poll shared objects call this between two looks.
void WaitForChange(std::chrono::milliseconds real_limit);

// A layer above may take over a sleep on the manual clock: the window system does on a thread
// that runs a message loop, moving the clock to the deadline (firing the timers due on the way)
// instead of blocking a thread that nobody else advances. Returns true when it took the sleep.
using ManualSleepHook = bool (*)(std::uint64_t ms);
void SetManualSleepHook(ManualSleepHook hook);
// For timed waits: on the manual clock, lets the hook move the clock by `ms` for this thread.
// True when it did (the waiter then looks at its objects once more and times out); false when
// the waiter should wait as usual.
bool TakeManualWait(std::uint64_t ms);

// Manual time for as long as it lives, real time again when it ends, also when a test leaves
// early at a failed ASSERT: the tests after it never inherit a clock that nobody advances.
// One at a time (the end of an inner one would end the outer one's manual time too).
class ManualClock {
 public:
  ManualClock() { SetManual(true); }
  // Manual time whose wall clock reads `unix_ms` (milliseconds since 1970-01-01 UTC).
  explicit ManualClock(std::int64_t unix_ms) : ManualClock() { SetUnixTimeMs(unix_ms); }
  ~ManualClock() { SetManual(false); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
};

}  // namespace platform::clock
