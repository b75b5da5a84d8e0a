// What the kernel tests share: a fresh machine on the real clock (the machine puts the clock
// back to real time and clears the faults when it ends), and bounded waits for what other
// threads do.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/testing/clock.h"
#include "platform/testing/eventually.h"
#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"

namespace kernel_test {

using platform::testing::Eventually;

// Lets a little real time pass, for a thread that should not move to show that it does not.
inline void Settle(int ms = 40) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class KernelTest : public ::testing::Test {
 protected:
  platform::testing::TestMachine machine_;
};

}  // namespace kernel_test
