// Threads: their handles, exit codes, ids and the suspended start.
#include <unistd.h>

#include <atomic>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::Eventually;
using kernel_test::KernelTest;
using kernel_test::Settle;

// Starts threads through CreateThread and follows them by handle from creation to exit code. The
// thread functions report back through a Shared on the test's stack, so a test has to wait for its
// thread to end before that object goes away. The go event decides when a thread may finish: left
// unset it keeps the thread active, set beforehand it lets the thread run straight through.
class Threads : public KernelTest {};

// The event handle is filled in before the thread is created and needs no atomic; the other
// members are written by the thread while the test may be reading them.
struct Shared {
  HANDLE go = nullptr;
  std::atomic<DWORD> id{0};
  std::atomic<bool> ran{false};
  std::atomic<bool> unwound{false};
};

// The id is stored before ran, so a test that has seen ran can rely on the id.
DWORD WINAPI WaitForGoThenReturn42(LPVOID parameter) {
  auto* shared = static_cast<Shared*>(parameter);
  shared->id = GetCurrentThreadId();
  shared->ran = true;
  WaitForSingleObject(shared->go, 10000);
  return 42;
}

// ExitThread is called one frame below the thread function with a local object alive. Only if the
// stack is unwound does the guard's destructor run and set the flag.
void LeaveFromDeepDown(Shared* shared) {
  struct Guard {
    Shared* shared;
    ~Guard() { shared->unwound = true; }
  } guard{shared};
  ExitThread(7);
}

DWORD WINAPI ExitThreadWith7(LPVOID parameter) {
  LeaveFromDeepDown(static_cast<Shared*>(parameter));
  return 1;  // never reached
}

TEST_F(Threads, AThreadIsActiveUntilItReturnsItsExitCode) {
  Shared shared;
  shared.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, WaitForGoThenReturn42, &shared, 0, &id);
  ASSERT_NE(thread, nullptr);
  ASSERT_TRUE(Eventually([&] { return shared.ran.load(); }));
  EXPECT_EQ(id, shared.id.load());
  EXPECT_EQ(GetThreadId(thread), id);
  EXPECT_NE(id, GetCurrentThreadId());
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  SetEvent(shared.go);
  // The thread's handle becomes signalled when the thread ends, so the exit code read next is
  // final.
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(CloseHandle(thread));
  EXPECT_FALSE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  CloseHandle(shared.go);
}

TEST_F(Threads, ExitThreadEndsTheThreadWithItsCodeAndUnwinds) {
  Shared shared;
  HANDLE thread = CreateThread(nullptr, 64 * 1024, ExitThreadWith7, &shared, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_TRUE(shared.unwound);
  CloseHandle(thread);
}

TEST_F(Threads, ASuspendedThreadStartsOnResume) {
  Shared shared;
  // The event is already set, so suspension is the only thing that can keep the thread from
  // running.
  shared.go = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  HANDLE thread =
      CreateThread(nullptr, 0, WaitForGoThenReturn42, &shared, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(GetThreadId(thread), 0u);
  Settle();
  EXPECT_FALSE(shared.ran);
  // ResumeThread returns the suspend count from before the call: 1 for the suspended thread, and 0
  // below, once it has ended.
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(shared.ran);
  EXPECT_EQ(ResumeThread(thread), 0u);
  CloseHandle(thread);
  CloseHandle(shared.go);
}

TEST_F(Threads, WaitingForAnyOfSeveralThreadsGivesTheOneThatEnded) {
  Shared blocked, quick;
  blocked.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  quick.go = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  HANDLE threads[] = {CreateThread(nullptr, 0, WaitForGoThenReturn42, &blocked, 0, nullptr),
                      CreateThread(nullptr, 0, WaitForGoThenReturn42, &quick, 0, nullptr)};
  // Only the second thread finds its event set, so index 1 ends the wait.
  EXPECT_EQ(WaitForMultipleObjects(2, threads, FALSE, 5000), WAIT_OBJECT_0 + 1);
  SetEvent(blocked.go);
  // A thread's handle stays signalled after its end, so the quick thread still counts here
  // although an earlier wait has reported it.
  EXPECT_EQ(WaitForMultipleObjects(2, threads, TRUE, 5000), WAIT_OBJECT_0);
  for (HANDLE h : threads) CloseHandle(h);
  CloseHandle(blocked.go);
  CloseHandle(quick.go);
}

TEST_F(Threads, TheCurrentThreadAndProcess) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(::getpid()));
  EXPECT_EQ(GetCurrentThread(), reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2)));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(GetCurrentThread(), &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(GetThreadId(GetCurrentThread()), GetCurrentThreadId());
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
  EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
  EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_HIGHEST);
  // 5 is not among the accepted priorities, so the call must fail.
  EXPECT_FALSE(SetThreadPriority(GetCurrentThread(), 5));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The test runs on the caller's own thread, so the priority is put back for whatever runs on it
  // next.
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

TEST_F(Threads, BadThreadArguments) {
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(event, &code));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // Failure is -1 as a DWORD, since 0 is a valid former suspend count.
  EXPECT_EQ(ResumeThread(event), static_cast<DWORD>(-1));
  EXPECT_FALSE(GetExitCodeThread(GetCurrentThread(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOACCESS));
  platform::InjectFault("CreateThread", 1, ERROR_NOT_ENOUGH_MEMORY);
  Shared shared;
  EXPECT_EQ(CreateThread(nullptr, 0, WaitForGoThenReturn42, &shared, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_FALSE(shared.ran);
  CloseHandle(event);
}

}  // namespace
