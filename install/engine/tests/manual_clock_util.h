// Runs an operation that sleeps or waits on the manual clock: the operation goes to a thread
// while the test moves the clock along.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/testing/clock.h"

namespace engine_test {

// Runs `op` on a thread while the manual clock moves 100 ms at a time; with `always` it moves
// even while nobody sleeps (for busy waits). Returns the manual milliseconds the call took.
template <typename Op>
std::uint64_t OnManualClock(Op op, bool always = false) {
  std::atomic<bool> done{false};
  const std::uint64_t start = platform::clock::TickMs();
  std::thread worker([&] {
    op();
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    if (always || platform::clock::Sleepers() > 0) platform::clock::Advance(100);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  worker.join();
  return platform::clock::TickMs() - start;
}

}  // namespace engine_test
