// Bad arguments to the kernel object functions: each gives its Windows error, none crashes or
// hangs.
#include <functional>
#include <string>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::KernelTest;

// Passes wrong names, handles, sizes, rights and counts to the kernel object functions and checks
// which error comes back. The pattern is a call that must fail, then GetLastError at once, because
// another API call in between could overwrite the error. Most arguments beside the bad one are
// kept valid, so the error points at one check, and where two checks could fire the expected code
// fixes which comes first. The machine in the fixture base class gives each test its own set of
// names.
class BadInput : public KernelTest {};

// One name tried with the four create functions; what labels the failure message, since the long
// names would be unreadable there.
struct NameCase {
  const char* what;
  std::string name;
  DWORD error;  // 0: accepted
};

// The limit is MAX_PATH (260) characters and the prefix is part of the count: "Global\" is 7
// characters, so with 254 more the name has 261 and is refused. After an optional prefix, a
// further backslash means a folder that does not exist.
TEST_F(BadInput, NamesAreCheckedAsWindowsChecksThem) {
  const NameCase cases[] = {
      {"MAX_PATH characters", std::string(MAX_PATH, 'm'), 0},
      {"one more", std::string(MAX_PATH + 1, 'm'), ERROR_FILENAME_EXCED_RANGE},
      {"prefix counts", "Global\\" + std::string(MAX_PATH - 6, 'm'), ERROR_FILENAME_EXCED_RANGE},
      {"far too long", std::string(70000, 'm'), ERROR_FILENAME_EXCED_RANGE},
      {"a folder below the namespace", "Sub\\Name", ERROR_PATH_NOT_FOUND},
      {"a folder below a prefix", "Local\\Sub\\Name", ERROR_PATH_NOT_FOUND},
      {"a prefix alone", "Global\\", ERROR_INVALID_NAME},
  };
  using Create = std::function<HANDLE(const char*)>;
  // The four kinds share one signature here so that the same name table runs through each of them.
  // The other arguments are valid, which leaves the name as the cause of a failure.
  const Create creates[] = {
      [](const char* n) { return CreateMutexA(nullptr, FALSE, n); },
      [](const char* n) { return CreateEventA(nullptr, TRUE, FALSE, n); },
      [](const char* n) { return CreateSemaphoreA(nullptr, 0, 1, n); },
      [](const char* n) {
        return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, n);
      },
  };
  for (const NameCase& c : cases) {
    for (const Create& create : creates) {
      // A create that succeeds with a new name must set the error to ERROR_SUCCESS itself; the odd
      // starting value shows up if it leaves the old one standing.
      SetLastError(12345);
      HANDLE h = create(c.name.c_str());
      if (c.error == 0) {
        EXPECT_NE(h, nullptr) << c.what;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << c.what;
        CloseHandle(h);  // next kind may take the name again
      } else {
        EXPECT_EQ(h, nullptr) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
      }
    }
    // Null for every row: the refused names were never created, and the accepted one went away
    // when its last handle was closed in the loop.
    EXPECT_EQ(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, c.name.c_str()), nullptr) << c.what;
  }
  EXPECT_EQ(OpenEventA(EVENT_ALL_ACCESS, FALSE, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, "Missing"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(BadInput, AWaitOnAClosedHandleFailsWithInvalidHandle) {
  // Created signalled on purpose: a wait that still reached the closed object would return
  // WAIT_OBJECT_0 instead of failing.
  HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  ASSERT_TRUE(CloseHandle(event));
  // With INFINITE the handle has to be checked before the wait starts, or a wrong implementation
  // would hang here rather than fail.
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  HANDLE live = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  // The signalled live handle stands first, so a wait that took handles one by one would succeed
  // at index 0. WAIT_FAILED shows that the whole list is checked first. This needs live to have
  // another value than the closed handle; a value reused at once would make both entries valid.
  HANDLE pair[] = {live, event};
  EXPECT_EQ(WaitForMultipleObjects(2, pair, FALSE, INFINITE), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // A section is no waitable object.
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, nullptr);
  EXPECT_EQ(WaitForSingleObject(mapping, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  CloseHandle(mapping);
  CloseHandle(live);
}

TEST_F(BadInput, WaitForMultipleObjectsChecksItsList) {
  HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  // One slot more than a single wait accepts, so the same array serves for the largest allowed
  // count and for the first refused one.
  HANDLE many[MAXIMUM_WAIT_OBJECTS + 1];
  for (HANDLE& h : many) h = event;
  EXPECT_EQ(WaitForMultipleObjects(0, many, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, many, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(WaitForMultipleObjects(1, nullptr, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The same object twice: fine to wait for any, refused for all.
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, many, FALSE, 0), WAIT_OBJECT_0);
  // Two equal handles are enough for the refusal when waiting for all, although the event is
  // signalled and the same list passes when waiting for any.
  EXPECT_EQ(WaitForMultipleObjects(2, many, TRUE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  CloseHandle(event);
}

TEST_F(BadInput, MappingsRefuseBadSizesOffsetsAndAddresses) {
  // Without a file behind the section there is no size to fall back on, so a size of 0 is an
  // error.
  EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, "Empty"),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Size and file handle are valid here, which leaves the protection value as the only reason to
  // refuse.
  EXPECT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, 0x400, 0, 8, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(
      CreateFileMappingA(reinterpret_cast<HANDLE>(0x7777), nullptr, PAGE_READWRITE, 0, 8, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // The first number is the high half of the size: 0x7fffffff there and 0 below ask for
  // 0x7fffffff00000000 bytes, just under 2^63. The size is well formed, so the answer is lack of
  // memory and not a bad parameter.
  EXPECT_EQ(
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0x7fffffff, 0, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));

  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 520,
                                      "ApplicationSpecificSharedMem");
  ASSERT_NE(mapping, nullptr);
  // One byte more than the 520 of the section. The limit is the exact size asked for, not that
  // size rounded up to a page.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 521), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Offset 4096 is no multiple of 64 KB and also lies beyond the 520 bytes. The alignment error is
  // expected, so that check comes before the range check.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 4096, 16), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MAPPED_ALIGNMENT));
  // A high half of 1 is an offset of 4 GB, which is aligned, so this call gets as far as the range
  // check.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 1, 0, 16), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(MapViewOfFile(mapping, 0, 0, 0, 16), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
  EXPECT_EQ(MapViewOfFile(mutex, FILE_MAP_READ, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // An ordinary stack address: valid memory, but not inside a view.
  int local = 0;
  EXPECT_FALSE(UnmapViewOfFile(&local));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ADDRESS));
  EXPECT_FALSE(UnmapViewOfFile(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ADDRESS));
  void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 520);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(UnmapViewOfFile(view));
  EXPECT_FALSE(UnmapViewOfFile(view));  // once only
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ADDRESS));
  CloseHandle(mutex);
  CloseHandle(mapping);
}

// Two different refusals: a live handle of another kind gives ERROR_INVALID_HANDLE, while the
// right kind opened without the needed right gives ERROR_ACCESS_DENIED.
TEST_F(BadInput, ObjectFunctionsCheckTheKindAndAccessOfTheirHandle) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "Checked");
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "CheckedEvent");
  EXPECT_FALSE(SetEvent(mutex));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(ReleaseMutex(event));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(ReleaseSemaphore(event, 1, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  HANDLE waiter = OpenEventA(SYNCHRONIZE, FALSE, "CheckedEvent");
  ASSERT_NE(waiter, nullptr);
  EXPECT_FALSE(SetEvent(waiter));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(ResetEvent(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  for (HANDLE h : {mutex, event, waiter}) CloseHandle(h);
}

TEST_F(BadInput, HandlesGiveTheAccessTheyWereOpenedWith) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, "Rights");
  HANDLE setter = OpenEventA(EVENT_MODIFY_STATE, FALSE, "Rights");
  ASSERT_NE(setter, nullptr);
  // Leaves the manual-reset event signalled, so the two waits below fail for the missing right and
  // not for want of a signal.
  EXPECT_TRUE(SetEvent(setter));
  EXPECT_EQ(WaitForSingleObject(setter, 0), WAIT_FAILED);  // no SYNCHRONIZE
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The event at index 0 is signalled and may be waited on, yet the call fails: rights are checked
  // for the whole list before a result is chosen.
  HANDLE pair[] = {event, setter};
  EXPECT_EQ(WaitForMultipleObjects(2, pair, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // Generic rights become the kind's own: GENERIC_WRITE may set, GENERIC_EXECUTE may wait.
  HANDLE writer = OpenEventA(GENERIC_WRITE, FALSE, "Rights");
  // Also takes the signal back, which is why the wait through waiter further down times out.
  EXPECT_TRUE(ResetEvent(writer));
  HANDLE waiter = OpenEventA(GENERIC_EXECUTE, FALSE, "Rights");
  EXPECT_FALSE(SetEvent(waiter));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(WaitForSingleObject(waiter, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // MAXIMUM_ALLOWED must give both rights at once: the same handle sets the event and then waits
  // on it.
  HANDLE everything = OpenEventA(MAXIMUM_ALLOWED, FALSE, "Rights");
  EXPECT_TRUE(SetEvent(everything));
  EXPECT_EQ(WaitForSingleObject(everything, 0), WAIT_OBJECT_0);
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 8, "Mem");
  HANDLE reader = OpenFileMappingA(GENERIC_READ, FALSE, "Mem");
  EXPECT_EQ(MapViewOfFile(reader, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  void* view = MapViewOfFile(reader, FILE_MAP_READ, 0, 0, 0);
  EXPECT_NE(view, nullptr);
  UnmapViewOfFile(view);
  for (HANDLE h : {event, setter, writer, waiter, everything, mapping, reader}) CloseHandle(h);
}

// The start count must lie between 0 and the maximum, and the maximum must be at least 1. A
// release has to add at least 1 and may not pass the maximum.
TEST_F(BadInput, SemaphoreCountsAreChecked) {
  EXPECT_EQ(CreateSemaphoreA(nullptr, 2, 1, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CreateSemaphoreA(nullptr, -1, 1, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE semaphore = CreateSemaphoreA(nullptr, 0, 0x7fffffff, nullptr);
  ASSERT_NE(semaphore, nullptr);
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Goes from 0 to the largest 32-bit signed count in one step, so one more would wrap to a
  // negative number if the sum were not checked.
  EXPECT_TRUE(ReleaseSemaphore(semaphore, 0x7fffffff, nullptr));
  EXPECT_FALSE(ReleaseSemaphore(semaphore, 1, nullptr));  // no overflow past the maximum
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TOO_MANY_POSTS));
  CloseHandle(semaphore);
}

}  // namespace
