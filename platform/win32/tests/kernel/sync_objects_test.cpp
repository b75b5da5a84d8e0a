// Mutexes, events, semaphores and the waits on them, between threads of one process.
#include <atomic>
#include <thread>
#include <vector>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::Eventually;
using kernel_test::KernelTest;
using kernel_test::Settle;

// Drives mutexes, events and semaphores through their states and checks what the waits report and
// leave behind. Zero-length waits serve as probes: they tell at once whether an object is free,
// but a successful one also takes a mutex, a semaphore slot or an automatic event's signal, so the
// order of the checks matters. Tests that need a blocked waiter start a thread, let it announce
// itself, call Settle and only then signal. Results begin as WAIT_FAILED, which there stands for a
// wait that has not returned yet.
class SyncObjects : public KernelTest {};

// The join comes before the return, so the plain local is read only after the thread has written
// it. The thread ends right after its wait: a mutex it obtains is left abandoned, not released.
DWORD WaitOnOtherThread(HANDLE handle, DWORD ms) {
  DWORD result = WAIT_FAILED;
  std::thread([&] { result = WaitForSingleObject(handle, ms); }).join();
  return result;
}

// Follows the hold count: creation gives one hold and the second wait another, so two releases
// free the mutex and a third fails with ERROR_NOT_OWNER.
TEST_F(SyncObjects, AMutexIsOwnedByOneThreadAndTakenRecursively) {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, nullptr);
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(WaitOnOtherThread(mutex, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);  // a second hold
  bool released_elsewhere = true;
  // Ownership belongs to the thread, not to the handle, so a release from another thread has to
  // fail and leave both holds in place.
  std::thread([&] { released_elsewhere = ReleaseMutex(mutex); }).join();
  EXPECT_FALSE(released_elsewhere);
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_EQ(WaitOnOtherThread(mutex, 0), static_cast<DWORD>(WAIT_TIMEOUT));  // one hold left
  EXPECT_TRUE(ReleaseMutex(mutex));
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
  EXPECT_EQ(WaitOnOtherThread(mutex, 0), WAIT_OBJECT_0);     // that thread ended holding it ...
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);  // ... so it comes abandoned
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

TEST_F(SyncObjects, InitialOwnershipIsIgnoredWhenTheMutexExists) {
  HANDLE first = CreateMutexA(nullptr, FALSE, "Owned");
  ASSERT_NE(first, nullptr);
  HANDLE second = nullptr;
  // The creating thread has ended by the time of the wait below. Had it been given ownership, that
  // wait would return WAIT_ABANDONED instead of WAIT_OBJECT_0.
  std::thread([&] { second = CreateMutexA(nullptr, TRUE, "Owned"); }).join();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);  // nobody owned it
  EXPECT_TRUE(ReleaseMutex(first));
  CloseHandle(first);
  CloseHandle(second);
}

TEST_F(SyncObjects, OneSignalOfAnAutomaticEventReleasesOneOfThreeWaiters) {
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "Auto");
  ASSERT_NE(event, nullptr);
  std::atomic<int> waiting{0}, released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      // Counted before the wait is entered, so reaching three shows only that the threads are
      // about to wait; the Settle after the check gives them time to block.
      ++waiting;
      if (WaitForSingleObject(event, 10000) == WAIT_OBJECT_0) ++released;
    });
  ASSERT_TRUE(Eventually([&] { return waiting == 3; }));
  Settle();
  EXPECT_TRUE(SetEvent(event));
  EXPECT_TRUE(Eventually([&] { return released == 1; }));
  // Eventually stops as soon as the count is 1, so this pause gives a wrongly released second
  // waiter time to show up.
  Settle(100);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(SetEvent(event));
  EXPECT_TRUE(Eventually([&] { return released == 2; }));
  EXPECT_TRUE(SetEvent(event));
  EXPECT_TRUE(Eventually([&] { return released == 3; }));
  for (std::thread& t : waiters) t.join();
  // Three signals met three waiters, so none may be left over in the event.
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  CloseHandle(event);
}

TEST_F(SyncObjects, AManualEventStaysSignalledUntilReset) {
  HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  ASSERT_NE(event, nullptr);
  // Neither of these two waits uses up the signal, unlike with an automatic event, so both succeed
  // on the one initial state.
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitOnOtherThread(event, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // A pulse releases the thread that waits at the time and leaves the event reset.
  std::atomic<bool> waiting{false};
  DWORD result = WAIT_FAILED;
  std::thread waiter([&] {
    waiting = true;
    result = WaitForSingleObject(event, 5000);
  });
  ASSERT_TRUE(Eventually([&] { return waiting.load(); }));
  // A pulse is not remembered. If it came between the flag and the wait, the waiter would miss it
  // and time out after 5000 ms.
  Settle();
  EXPECT_TRUE(PulseEvent(event));
  waiter.join();
  EXPECT_EQ(result, WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  CloseHandle(event);
}

TEST_F(SyncObjects, ASecondCreateOfAnEventKeepsTheFirstOnesKind) {
  HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, "Kept");
  // Asks for an automatic, signalled event under the name of a manual, unsignalled one; both
  // arguments must be ignored.
  HANDLE again = CreateEventA(nullptr, FALSE, TRUE, "Kept");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(WaitForSingleObject(again, 0), static_cast<DWORD>(WAIT_TIMEOUT));  // not set
  SetEvent(again);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(again, 0), WAIT_OBJECT_0);  // still manual
  CloseHandle(manual);
  CloseHandle(again);
}

TEST_F(SyncObjects, ASemaphoreCountsBetweenZeroAndItsMaximum) {
  // Starts at 2 of at most 3. Two waits bring the count to 0, releasing 3 fills it, and one more
  // would make 4, so that release fails and changes nothing.
  HANDLE semaphore = CreateSemaphoreA(nullptr, 2, 3, "Slots");
  ASSERT_NE(semaphore, nullptr);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  LONG previous = -1;
  EXPECT_TRUE(ReleaseSemaphore(semaphore, 3, &previous));
  EXPECT_EQ(previous, 0);
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, &previous));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
  HANDLE opened = OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, "Slots");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseSemaphore(semaphore, 1, &previous));
  // The wait through the opened handle lowered the shared count from 3 to 2, which is the value
  // before this release.
  EXPECT_EQ(previous, 2);
  CloseHandle(opened);
  CloseHandle(semaphore);
}

TEST_F(SyncObjects, WaitForAnyGivesTheFirstSignalledIndex) {
  HANDLE events[3];
  for (HANDLE& e : events) e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // Signalled in the order 2, 1 but reported as 1, 2: the lowest index wins, not the earliest
  // signal. Each wait resets only the event it reports.
  SetEvent(events[2]);
  SetEvent(events[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
  EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  for (HANDLE e : events) CloseHandle(e);
}

// The gate alone holds the wait back. Once it is set, the other three objects must be taken
// together with it.
TEST_F(SyncObjects, WaitForAllTakesEveryObjectOrNone) {
  HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 1, nullptr);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE all[] = {event, semaphore, mutex, gate};
  EXPECT_EQ(WaitForMultipleObjects(4, all, TRUE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // Nothing was kept: the event, the semaphore and the mutex are all still free.
  EXPECT_EQ(WaitOnOtherThread(mutex, 0), WAIT_OBJECT_0);
  // (That thread ended holding the mutex, so the wait below meets it abandoned, at index 2.)
  std::atomic<DWORD> result{WAIT_FAILED};
  std::thread waiter([&] { result = WaitForMultipleObjects(4, all, TRUE, 5000); });
  Settle();
  EXPECT_EQ(result.load(), WAIT_FAILED);  // still waiting for the gate
  SetEvent(gate);
  waiter.join();
  EXPECT_EQ(result.load(), WAIT_ABANDONED_0 + 2);
  // The event and the semaphore's single slot were used up by the completed wait, so both probes
  // now time out.
  EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(semaphore, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  for (HANDLE h : all) CloseHandle(h);
}

TEST_F(SyncObjects, AWaitForAllThatGivesBackAnAbandonedMutexKeepsItAbandoned) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread([&] { WaitForSingleObject(mutex, 0); }).join();  // ends holding it
  HANDLE both[] = {mutex, never};
  // The mutex could be had but the event is never set, so the wait times out. It must not swallow
  // the abandoned state, which the next wait still has to report.
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_ABANDONED);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
  CloseHandle(never);
}

TEST_F(SyncObjects, TimeOutsRunOnTheManualClock) {
  platform::clock::ManualClock manual;
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> waiting{false};
  std::atomic<DWORD> result{WAIT_FAILED};
  std::thread waiter([&] {
    waiting = true;
    result = WaitForSingleObject(event, 1000);
  });
  ASSERT_TRUE(Eventually([&] { return waiting.load(); }));
  Settle();
  // 999 of the 1000 ms leave the wait one millisecond short; the later step of 1 reaches the limit
  // exactly.
  platform::clock::Advance(999);
  Settle();
  EXPECT_EQ(result.load(), WAIT_FAILED);  // real time passes, the clock's does not
  platform::clock::Advance(1);
  const bool ended = Eventually([&] { return result.load() != WAIT_FAILED; });
  // Frees the waiter when the time-out did not come, so that the join cannot hang and the failure
  // is reported below.
  if (!ended) SetEvent(event);
  waiter.join();
  EXPECT_TRUE(ended);
  EXPECT_EQ(result.load(), static_cast<DWORD>(WAIT_TIMEOUT));
  CloseHandle(event);
}

TEST_F(SyncObjects, ASignalEndsAWaitOnTheManualClockWithoutAdvancing) {
  platform::clock::ManualClock manual;
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  std::atomic<DWORD> result{WAIT_FAILED};
  // With no time limit, only the signal can end this wait; the clock is not advanced anywhere in
  // the test.
  std::thread waiter([&] { result = WaitForSingleObject(event, INFINITE); });
  Settle();
  SetEvent(event);
  EXPECT_TRUE(Eventually([&] { return result.load() == WAIT_OBJECT_0; }));
  if (result.load() == WAIT_FAILED) SetEvent(event);
  waiter.join();
  CloseHandle(event);
}

TEST_F(SyncObjects, TheCallersOwnProcessAndThreadNeverSignal) {
  EXPECT_EQ(WaitForSingleObject(GetCurrentThread(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // INVALID_HANDLE_VALUE has the same value, -1, as the pseudo handle of the current process, so
  // this waits on the process rather than failing.
  EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, 10), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST_F(SyncObjects, FaultsFailTheNextCalls) {
  // The count of 1 makes one call fail with the given error; the same call made again goes
  // through.
  platform::FaultScope fault("CreateMutexA", 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, "Faulty"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "Faulty");
  ASSERT_NE(mutex, nullptr);
  platform::InjectFault("WaitForSingleObject", 1, ERROR_INVALID_HANDLE);
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
  // The failed release must leave the hold untouched, or the real release after it would fail too.
  platform::InjectFault("ReleaseMutex", 1, ERROR_NOT_OWNER);
  EXPECT_FALSE(ReleaseMutex(mutex));
  EXPECT_TRUE(ReleaseMutex(mutex));
  platform::InjectFault("CreateEventA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(CreateEventA(nullptr, FALSE, FALSE, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  CloseHandle(mutex);
}

}  // namespace
