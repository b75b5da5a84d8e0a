// Wake-ups of the waiters of this process: a change made here wakes them at once, a change
// made by another process is seen at their next poll.
#include <condition_variable>
#include <mutex>

#include "platform/testing/clock.h"
#include "shared_block.h"

namespace platform::kernel {
namespace {

struct Wakeup {
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t generation = 0;
};

Wakeup& W() {
  static auto* wakeup = new Wakeup;  // never destroyed: threads may signal during exit
  return *wakeup;
}

}  // namespace

void NotifyWaiters() {
  Wakeup& w = W();
  {
    std::lock_guard lock(w.mutex);
    ++w.generation;
  }
  w.changed.notify_all();
  // Waiters on the manual clock sleep in clock::WaitForChange.
  if (clock::IsManual()) clock::Notify();
}

std::uint64_t WakeupGeneration() {
  Wakeup& w = W();
  std::lock_guard lock(w.mutex);
  return w.generation;
}

void WaitForWakeup(std::uint64_t seen, std::uint32_t real_limit_ms) {
  if (clock::IsManual()) {
    clock::WaitForChange(std::chrono::milliseconds(real_limit_ms));
    return;
  }
  Wakeup& w = W();
  std::unique_lock lock(w.mutex);
  w.changed.wait_for(lock, std::chrono::milliseconds(real_limit_ms),
                     [&] { return w.generation != seen; });
}

}  // namespace platform::kernel
