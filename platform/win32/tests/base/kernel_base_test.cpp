/*
 * Exercises the base layer through the Win32 calls a program would make: object handles, injected
 * faults, the clock, local and global memory, and system message texts. A refusal is usually
 * checked in two steps, first the return value and then GetLastError, with no call between them
 * that could replace the error. Faults are set by function name and used up call by call, so the
 * order of calls inside those tests matters. Manual time lasts as long as its ManualClock object,
 * and threads asleep on it wake only when the test advances it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/testing/clock.h"
#include "platform/testing/eventually.h"
#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "windows.h"

namespace {
// The smallest object the handle table accepts here: Kind is the one override it needs to be
// instantiated, and the distinct type gives LookupHandleAs something to match.
struct Thing : platform::KernelObject {
  const char* Kind() const override { return "thing"; }
};
}  // namespace

TEST(Handles, CloseWorksOnceAndNeverHandsOutNullOrInvalid) {
  // The temporary shared_ptr goes straight into the table, so the test keeps no reference of its
  // own and reaches the object through the handle alone.
  HANDLE h = platform::InsertHandle(std::make_shared<Thing>());
  EXPECT_NE(h, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_NE(platform::LookupHandleAs<Thing>(h), nullptr);
  EXPECT_TRUE(CloseHandle(h));
  // The first close took the handle out of the table, so the same value is now unknown and fails
  // as an invalid handle.
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(CloseHandle(nullptr));
}

TEST(Faults, FailTheNextCallsThenStop) {
  // A count of 2 makes the next two closes fail with the given error; the third goes through.
  platform::FaultScope fault("CloseHandle", 2, ERROR_ACCESS_DENIED);
  HANDLE h = platform::InsertHandle(std::make_shared<Thing>());
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(CloseHandle(h));
  // This succeeds only if the two faulted closes left the handle in the table.
  EXPECT_TRUE(CloseHandle(h));
  platform::InjectFault("CloseHandle", -1, ERROR_BUSY);
  EXPECT_FALSE(CloseHandle(h));
}

TEST(Clock, ManualSleepWaitsForTheTestToAdvance) {
  namespace clock = platform::clock;
  // Declared outside the block because the last check needs it after the manual clock is gone.
  std::uint64_t start = 0;
  {
    clock::ManualClock manual;
    start = clock::TickMs();
    // Atomic because the sleeping threads write them while the test thread reads them.
    std::atomic<bool> early_woke{false}, woke{false};
    std::thread sleeper([&] {
      clock::SleepMs(2000);
      woke = true;
    });
    // A sleeper due a millisecond sooner shows that the advance arrived: it returns, while the
    // later one, woken by the same advance, must sleep on.
    std::thread early([&] {
      clock::SleepMs(1999);
      early_woke = true;
    });
    // Both threads must be asleep before time moves. One that called SleepMs after the advance
    // would count its time from the later moment, and the join below would wait for ever.
    if (!platform::testing::Eventually([] { return clock::Sleepers() == 2; })) {
      // Far past both deadlines, so both joins return. They must come before FAIL, which leaves
      // the test: destroying a thread that is still joinable ends the process.
      clock::Advance(1000000);  // never leave a thread asleep
      early.join();
      sleeper.join();
      FAIL() << "the sleepers did not go to sleep";
    }
    // Brings the early sleeper exactly to its deadline and leaves the other 2000 - 1999 = 1 ms
    // short.
    clock::Advance(1999);
    early.join();
    EXPECT_TRUE(early_woke);
    EXPECT_EQ(clock::Sleepers(), 1);
    EXPECT_FALSE(woke);
    clock::Advance(1);
    sleeper.join();
    EXPECT_TRUE(woke);
    // The two advances, 1999 and 1, are all the time that has passed.
    EXPECT_EQ(clock::TickMs() - start, 2000u);
  }
  // Real time goes on from where manual time stood.
  EXPECT_GE(clock::TickMs(), start + 2000);
}

TEST(Memory, LocalBlocksKnowTheirSize) {
  // LPTR asks for fixed, zeroed memory, so the result is itself the pointer, and the last byte,
  // index 39, must read 0.
  void* block = LocalAlloc(LPTR, 40);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(LocalSize(block), 40u);
  EXPECT_EQ(static_cast<unsigned char*>(block)[39], 0);
  // LocalFree answers null for success and hands the block back on failure.
  EXPECT_EQ(LocalFree(block), nullptr);
  EXPECT_EQ(LocalFree(nullptr), nullptr);
}

TEST(Memory, MoveableGlobalBlocksKeepTheirHandleWhenTheyGrow) {
  // GHND asks for moveable, zeroed memory: the result is a handle, and the bytes are reached only
  // through GlobalLock.
  HGLOBAL block = GlobalAlloc(GHND, 16);
  ASSERT_NE(block, nullptr);
  auto* data = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(data, nullptr);
  // Marks the last of the 16 old bytes. After the growth it must still be 7, while the last new
  // byte, index 1048575, must be 0.
  data[15] = 7;
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
  // Locked again because growing may have moved the bytes; the earlier pointer must not be used
  // from here.
  data = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[15], 7);
  EXPECT_EQ(data[(1 << 20) - 1], 0);
  EXPECT_EQ(GlobalSize(block), static_cast<SIZE_T>(1 << 20));
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(Memory, FixedGlobalBlocksMoveOnlyWhenAllowed) {
  HGLOBAL block = GlobalAlloc(GPTR, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), block);
  // A fixed block's handle is its address, so without GMEM_MOVEABLE it cannot go elsewhere to
  // reach 1 MiB. Shrinking to 8 bytes fits in place and keeps the handle.
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(GlobalReAlloc(block, 8, 0), block);
  EXPECT_EQ(GlobalSize(block), 8u);
  // Now the address may change, so only the returned handle is used afterwards.
  HGLOBAL moved = GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(GlobalSize(moved), static_cast<SIZE_T>(1 << 20));
  EXPECT_EQ(GlobalFree(moved), nullptr);
}

TEST(Memory, GlobalCallsTakeFaults) {
  // Three functions get one fault each, and each fault is used up by the first call of its own
  // function, whatever is called in between.
  platform::FaultScope faults("GlobalAlloc", 1, ERROR_NOT_ENOUGH_MEMORY);
  platform::InjectFault("GlobalLock", 1, ERROR_INVALID_HANDLE);
  platform::InjectFault("GlobalReAlloc", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(GlobalAlloc(GHND, 16), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  HGLOBAL block = GlobalAlloc(GHND, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalReAlloc(block, 32, GMEM_MOVEABLE), nullptr);
  // The faulted lock and resize left the block as it was, so the same calls now succeed on it.
  EXPECT_NE(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalReAlloc(block, 32, GMEM_MOVEABLE), block);
  GlobalFree(block);
}

TEST(FormatMessage, SystemTextsEndWithCrLf) {
  char buffer[256];
  // No arguments are passed, so any insert sequences in a system text must be left alone.
  DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD n = FormatMessageA(flags, nullptr, ERROR_SHARING_VIOLATION, 0x0400, buffer, sizeof buffer,
                           nullptr);
  EXPECT_STREQ(
      buffer,
      "The process cannot access the file because it is being used by another process.\r\n");
  // The count includes the closing CR and LF but not the NUL.
  EXPECT_EQ(n, strlen(buffer));
  EXPECT_EQ(FormatMessageA(flags, nullptr, 0xDEAD, 0x0400, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  // The code is a known one here, but its text does not fit in 5 bytes, so nothing is counted and
  // the error differs from that of an unknown code.
  EXPECT_EQ(FormatMessageA(flags, nullptr, 2, 0x0400, buffer, 5, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

  char* allocated = nullptr;
  // With this flag the buffer argument is really the address of a pointer, hence the cast, and the
  // size is only a minimum. The caller owns the result and frees it with LocalFree.
  n = FormatMessageA(flags | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, 5, 0x0400,
                     reinterpret_cast<char*>(&allocated), 0, nullptr);
  ASSERT_NE(allocated, nullptr);
  EXPECT_STREQ(allocated, "Access is denied.\r\n");
  LocalFree(allocated);
}
