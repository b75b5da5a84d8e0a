// What the kernel tests share: a fresh machine on the real clock, and bounded waits for what
// other threads do.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"

namespace kernel_test {

// True once `condition` holds, false when it still does not after `limit_ms` of real time.
inline bool Eventually(const std::function<bool()>& condition, int limit_ms = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Lets a little real time pass, for a thread that should not move to show that it does not.
inline void Settle(int ms = 40) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class KernelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::clock::SetManual(false);
    platform::ClearFaults();
  }
  platform::testing::TestMachine machine_;
};

}  // namespace kernel_test
