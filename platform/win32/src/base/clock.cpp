// The platform's clock. Real time by default; in manual mode time is a counter that tests
// advance, and sleepers wait on a condition variable for it to pass their deadline.
#include "platform/testing/clock.h"

#include <atomic>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

namespace platform::clock {
namespace {

using Steady = std::chrono::steady_clock;

struct State {
  std::mutex mutex;
  std::condition_variable changed;
  bool manual = false;
  std::uint64_t manual_tick = 0;
  std::int64_t manual_unix_ms = 0;
  // Deadlines of the threads asleep in SleepMs; one whose deadline has passed counts as awake
  // even before it has run again, so a driver does not advance past it.
  std::multiset<std::uint64_t> sleeper_deadlines;
  std::uint64_t generation = 0;  // bumped on every Advance, so waiters see a change
  Steady::time_point start = Steady::now();
};

State& S() {
  static State state;
  return state;
}

std::atomic<ManualSleepHook> g_manual_sleep_hook{nullptr};

std::int64_t RealUnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::uint64_t RealTick(const State& s) {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - s.start).count());
}

}  // namespace

std::uint64_t TickMs() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.manual ? s.manual_tick : RealTick(s);
}

std::int64_t UnixTimeMs() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.manual ? s.manual_unix_ms : RealUnixMs();
}

void SetManual(bool manual) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (manual == s.manual) return;
    if (manual) {
      // Manual time starts where real time stood, so tick counts never run backwards.
      s.manual_tick = RealTick(s);
      s.manual_unix_ms = RealUnixMs();
    } else {
      s.start = Steady::now() - std::chrono::milliseconds(s.manual_tick);
    }
    s.manual = manual;
    ++s.generation;
  }
  s.changed.notify_all();
}

bool IsManual() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.manual;
}

void Advance(std::uint64_t ms) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (!s.manual) return;
    s.manual_tick += ms;
    s.manual_unix_ms += static_cast<std::int64_t>(ms);
    ++s.generation;
  }
  s.changed.notify_all();
}

void SetUnixTimeMs(std::int64_t ms) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    s.manual_unix_ms = ms;
    ++s.generation;
  }
  s.changed.notify_all();
}

void SetManualSleepHook(ManualSleepHook hook) {
  g_manual_sleep_hook.store(hook);
}

bool TakeManualWait(std::uint64_t ms) {
  ManualSleepHook hook = g_manual_sleep_hook.load();
  return hook && IsManual() && hook(ms);
}

void SleepMs(std::uint64_t ms) {
  if (ManualSleepHook hook = g_manual_sleep_hook.load(); hook && IsManual() && hook(ms)) return;
  State& s = S();
  std::unique_lock lock(s.mutex);
  if (!s.manual) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  const std::uint64_t deadline = s.manual_tick + ms;
  // A switch back to real time ends the wait on the real clock for what is left.
  const auto mine = s.sleeper_deadlines.insert(deadline);
  s.changed.notify_all();
  s.changed.wait(lock, [&] { return !s.manual || s.manual_tick >= deadline; });
  s.sleeper_deadlines.erase(mine);
  if (!s.manual) {
    std::uint64_t now = RealTick(s);
    lock.unlock();
    if (now < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(deadline - now));
  }
}

void Notify() {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    ++s.generation;
  }
  s.changed.notify_all();
}

int Sleepers() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(
      std::distance(s.sleeper_deadlines.upper_bound(s.manual_tick), s.sleeper_deadlines.end()));
}

void WaitForChange(std::chrono::milliseconds real_limit) {
  State& s = S();
  std::unique_lock lock(s.mutex);
  const std::uint64_t seen = s.generation;
  s.changed.wait_for(lock, real_limit, [&] { return s.generation != seen; });
}

}  // namespace platform::clock
