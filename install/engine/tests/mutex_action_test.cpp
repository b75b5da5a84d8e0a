// The mutex action on the manual clock: the mutex held for its time when it can be had, not
// held when another thread owns it, and an operation it does not know.
#include "engine/actions/mutex_action.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "platform/testing/clock.h"
#include "platform/testing/eventually.h"

namespace {

using engine_test::MachineWithLog;

class MutexActionTest : public ::testing::Test {
 protected:
  std::unique_ptr<MutexAction> Make(ActionParams params) {
    return action_test::Make<MutexAction>(std::move(params));
  }
  // Whether this thread can take the mutex at once (and gives it back).
  static bool Free(const char* name) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    const bool free = WaitForSingleObject(mutex, 0) == WAIT_OBJECT_0;
    if (free) ReleaseMutex(mutex);
    CloseHandle(mutex);
    return free;
  }
  MachineWithLog m_;
  platform::clock::ManualClock clock_;  // after the machine, which resets the clock
};

TEST_F(MutexActionTest, HoldsTheMutexForItsTime) {
  auto action = Make({"create", "QorBusy", "2000ms"});
  EXPECT_EQ(action->mHoldTime, 2000u);
  bool result = false;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    result = action->Perform();
    done = true;
  });
  ASSERT_TRUE(platform::testing::Eventually([] { return platform::clock::Sleepers() > 0; }));
  EXPECT_FALSE(Free("Global\\QorBusy"));
  platform::clock::Advance(1900);
  EXPECT_FALSE(Free("Global\\QorBusy"));
  EXPECT_FALSE(done);
  platform::clock::Advance(100);
  worker.join();
  EXPECT_TRUE(result);
  EXPECT_TRUE(Free("Global\\QorBusy"));
}

TEST_F(MutexActionTest, OwnedElsewhereIsNotHeldAndStillSucceeds) {
  std::atomic<bool> owned{false}, done{false};
  std::thread owner([&] {
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "Global\\QorBusy");
    owned = true;
    while (!done) std::this_thread::yield();
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  });
  ASSERT_TRUE(platform::testing::Eventually([&] { return owned.load(); }));
  // The clock moves until the action gives up; had it taken the mutex it would sleep.
  bool result = false;
  std::atomic<bool> finished{false};
  std::atomic<std::uint64_t> gave_up_at{0};
  const std::uint64_t start = platform::clock::TickMs();
  std::thread worker([&] {
    result = Make({"Create", "QorBusy", "5000"})->Perform();
    gave_up_at = platform::clock::TickMs();
    finished = true;
  });
  bool slept = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    if (platform::clock::Sleepers() > 0) slept = true;
    platform::clock::Advance(100);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  worker.join();
  done = true;
  owner.join();
  EXPECT_TRUE(result);
  EXPECT_FALSE(slept);
  EXPECT_GE(gave_up_at - start, 500u);
}

TEST_F(MutexActionTest, UnknownOperationDoesNothing) {
  auto action = Make({"Delete", "QorBusy", "abc"});
  EXPECT_TRUE(m_.LogHas("MutexAction::ctor: Invalid operation: Delete\r\n"));
  EXPECT_EQ(action->mHoldTime, 0u);
  EXPECT_TRUE(action->Perform());
  EXPECT_TRUE(Make({})->Perform());
}

TEST_F(MutexActionTest, EqualWithTheNameInAnyCase) {
  auto a = Make({"Create", "Name", "10"});
  EXPECT_TRUE(a->IsEqual(*Make({"CREATE", "NAME", "10"})));
  EXPECT_FALSE(a->IsEqual(*Make({"Create", "Name", "11"})));
  EXPECT_FALSE(a->IsEqual(*Make({"Other", "Name", "10"})));
  EXPECT_EQ(a->mWeight, 0u);
}

}  // namespace
