// A bounded wait on the real clock for what another thread or process does: a test waits for
// the condition itself instead of sleeping a fixed time and hoping it has come about.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace platform::testing {

// True once `condition` holds, false when it still does not after `limit_ms` of real time.
inline bool Eventually(const std::function<bool()>& condition, int limit_ms = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace platform::testing
