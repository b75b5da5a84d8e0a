// Threads: host threads behind waitable handles. ExitThread unwinds the thread (pthread_exit),
// so that the handle is signalled with the code it was given.
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <future>
#include <limits>

#include "platform/testing/faults.h"
#include "shared_block.h"
#include "synchapi.h"
#include "thread_object.h"
#include "threadapi.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

// Names whichever thread uses it: FromHandle turns it into the caller's own object without a table
// lookup.
const HANDLE kCurrentThreadPseudo = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));

// The host kernel's thread id. In a process's main thread it equals GetCurrentProcessId.
DWORD HostThreadId() {
  return static_cast<DWORD>(::syscall(SYS_gettid));
}

// The calling thread's object and the exit code it will end with.
struct CurrentThread {
  std::shared_ptr<ThreadObject> object;
  bool foreign = false;  // not started by CreateThread: signalled as the thread goes
  DWORD exit_code = 0;
  // Runs as the thread's locals are destroyed. Threads from CreateThread are left out because the
  // Finisher in ThreadMain has already signalled them.
  ~CurrentThread() {
    if (object && foreign) object->Finish(exit_code);
  }
};
thread_local CurrentThread t_current;

// Owned jointly by CreateThread and the new thread, because CreateThread may return while a
// suspended thread has still to read the routine and parameter.
struct Start {
  std::shared_ptr<ThreadObject> object;
  LPTHREAD_START_ROUTINE routine = nullptr;
  LPVOID parameter = nullptr;
  std::promise<void> running;
};

void* ThreadMain(void* raw) {
  // Takes over the heap-allocated reference made by CreateThread. From here on the local start
  // keeps the data alive until the thread unwinds.
  std::shared_ptr<Start> start(std::move(*static_cast<std::shared_ptr<Start>*>(raw)));
  delete static_cast<std::shared_ptr<Start>*>(raw);
  ThreadObject* object = start->object.get();
  t_current.object = start->object;
  // The id must be stored before running is set, since CreateThread reads it as soon as its wait
  // ends.
  object->set_id(HostThreadId());
  start->running.set_value();
  // The gate comes after the signal. The other way round, CreateThread with CREATE_SUSPENDED would
  // wait forever for a thread that only its unreturned handle could resume.
  object->WaitToStart();
  // Runs on return and on ExitThread's unwinding alike.
  struct Finisher {
    // A raw pointer is enough: start is declared earlier, so it is destroyed later and still holds
    // a reference when Finish runs.
    ThreadObject* object;
    ~Finisher() { object->Finish(t_current.exit_code); }
  } finisher{object};
  // If the routine calls ExitThread this assignment never happens, and the code stored there
  // stands.
  t_current.exit_code = start->routine(start->parameter);
  return nullptr;
}

std::shared_ptr<ThreadObject> FromHandle(HANDLE handle) {
  if (handle == kCurrentThreadPseudo) return CurrentThreadObject();
  return LookupHandleAs<ThreadObject>(handle);
}

// Only the seven named levels pass, not the whole range between them: 3, for example, lies between
// HIGHEST (2) and TIME_CRITICAL (15) and is refused.
bool ValidPriority(int priority) {
  switch (priority) {
    case THREAD_PRIORITY_IDLE:
    case THREAD_PRIORITY_LOWEST:
    case THREAD_PRIORITY_BELOW_NORMAL:
    case THREAD_PRIORITY_NORMAL:
    case THREAD_PRIORITY_ABOVE_NORMAL:
    case THREAD_PRIORITY_HIGHEST:
    case THREAD_PRIORITY_TIME_CRITICAL:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A successful wait takes nothing: finished_ stays set, so every waiter and every later wait
// succeeds at once.
DWORD ThreadObject::TryWait() {
  return finished() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

// A thread that ends with the code 259 reads here just like a running one; finished() tells the
// two apart.
DWORD ThreadObject::exit_code() const {
  return finished() ? exit_code_.load() : static_cast<DWORD>(STILL_ACTIVE);
}

void ThreadObject::Finish(DWORD exit_code) {
  if (finished_.load()) return;
  // The code goes in before the flag. In the other order a reader could see the thread finished
  // and still get the initial 0.
  exit_code_.store(exit_code);
  finished_.store(true);
  // Comes after the flag, so that a woken waiter's next look finds the thread finished.
  NotifyWaiters();
}

// Only raises the count. ThreadMain checks the gate once, before the routine, so the count has no
// effect on a thread past that point.
void ThreadObject::Suspend() {
  std::lock_guard lock(gate_mutex_);
  ++suspend_count_;
}

// A thread made suspended gives 1 and starts; one that is not suspended gives 0, and the count
// stays at 0 rather than wrapping round.
DWORD ThreadObject::Resume() {
  DWORD previous;
  {
    std::lock_guard lock(gate_mutex_);
    previous = suspend_count_;
    if (suspend_count_ > 0) --suspend_count_;
  }
  gate_.notify_all();
  return previous;
}

void ThreadObject::WaitToStart() {
  std::unique_lock lock(gate_mutex_);
  // The condition is tested under the mutex before sleeping, so a Resume that came first isn't
  // lost and a spurious wake-up doesn't open the gate.
  gate_.wait(lock, [&] { return suspend_count_ == 0; });
}

// Needs no lock, as t_current belongs to the calling thread. ThreadMain fills it in for its own
// threads, so only others reach the branch, where foreign makes ~CurrentThread signal the object.
std::shared_ptr<ThreadObject> CurrentThreadObject() {
  if (!t_current.object) {
    t_current.object = std::make_shared<ThreadObject>();
    t_current.object->set_id(HostThreadId());
    t_current.foreign = true;
  }
  return t_current.object;
}

}  // namespace platform::kernel

using platform::kernel::ThreadObject;

extern "C" HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                                      LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                                      DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (platform::TakeFault("CreateThread")) return nullptr;
  if (lpStartAddress == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto object = std::make_shared<ThreadObject>();
  // Must precede pthread_create, or the new thread could pass its gate before the count is raised.
  if (dwCreationFlags & CREATE_SUSPENDED) object->Suspend();
  auto start = std::make_shared<platform::kernel::Start>();
  start->object = object;
  start->routine = lpStartAddress;
  start->parameter = lpParameter;
  std::future<void> running = start->running.get_future();

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Nobody joins the thread; its end and exit code are reported through the ThreadObject.
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  if (dwStackSize > 0) {
    const SIZE_T page = static_cast<SIZE_T>(::sysconf(_SC_PAGESIZE));
    SIZE_T size = std::max<SIZE_T>(dwStackSize, PTHREAD_STACK_MIN);
    // Rounds up to whole pages: with 4096-byte pages a request of 20000 becomes 5 pages, 20480
    // bytes. A size of 0 skips this and keeps the host's default.
    size = (size + page - 1) / page * page;
    pthread_attr_setstacksize(&attributes, size);
  }
  // pthread_create passes a single pointer, so the reference travels on the heap. ThreadMain
  // deletes it, or the failure branch below when no thread started.
  auto* handoff = new std::shared_ptr<platform::kernel::Start>(start);
  pthread_t thread;
  int rc = pthread_create(&thread, &attributes, platform::kernel::ThreadMain, handoff);
  pthread_attr_destroy(&attributes);
  if (rc != 0) {
    delete handoff;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  running.wait();  // the thread has its id (and waits at its gate when suspended)
  if (lpThreadId != nullptr) *lpThreadId = object->id();
  return platform::InsertHandle(object);
}

extern "C" void WINAPI ExitThread(DWORD dwExitCode) {
  // Called for its side effect: a thread not made by CreateThread gets its object now, so that its
  // end is signalled with this code.
  platform::kernel::CurrentThreadObject();
  platform::kernel::t_current.exit_code = dwExitCode;
  pthread_exit(nullptr);
}

extern "C" BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  if (platform::TakeFault("GetExitCodeThread")) return FALSE;
  auto thread = platform::kernel::FromHandle(hThread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (lpExitCode == nullptr) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *lpExitCode = thread->exit_code();
  return TRUE;
}

extern "C" DWORD WINAPI ResumeThread(HANDLE hThread) {
  // Failure is -1 because 0 is a valid previous count.
  if (platform::TakeFault("ResumeThread")) return static_cast<DWORD>(-1);
  auto thread = platform::kernel::FromHandle(hThread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return static_cast<DWORD>(-1);
  }
  return thread->Resume();
}

extern "C" DWORD WINAPI GetThreadId(HANDLE Thread) {
  auto thread = platform::kernel::FromHandle(Thread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return thread->id();
}

extern "C" BOOL WINAPI SetThreadPriority(HANDLE hThread, int nPriority) {
  if (platform::TakeFault("SetThreadPriority")) return FALSE;
  auto thread = platform::kernel::FromHandle(hThread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!platform::kernel::ValidPriority(nPriority)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The value is stored for GetThreadPriority to return; no host scheduling call is made here.
  thread->set_priority(nPriority);
  return TRUE;
}

extern "C" int WINAPI GetThreadPriority(HANDLE hThread) {
  auto thread = platform::kernel::FromHandle(hThread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return THREAD_PRIORITY_ERROR_RETURN;
  }
  return thread->priority();
}

extern "C" HANDLE WINAPI GetCurrentThread() {
  return platform::kernel::kCurrentThreadPseudo;
}
// The same source as the id stored in the thread's object, so GetThreadId on the thread's handle
// agrees with it.
extern "C" DWORD WINAPI GetCurrentThreadId() {
  return platform::kernel::HostThreadId();
}
extern "C" DWORD WINAPI GetCurrentProcessId() {
  return static_cast<DWORD>(::getpid());
}
