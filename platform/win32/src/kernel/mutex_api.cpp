// Mutexes. The mutex is a robust, recursive, process-shared pthread mutex in the shared block:
// the kernel marks it when its owning thread ends (with its process or alone) without
// releasing it, and the next thread to take it is told WAIT_ABANDONED, as on Windows.
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <unordered_map>
#include <unordered_set>

#include "platform/testing/faults.h"
#include "sync_object.h"
#include "synchapi.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

struct MutexState {
  pthread_mutex_t lock;
  // Set when a wait for several objects took an abandoned mutex and had to give it back, so
  // that the next taker still hears of the abandonment.
  std::uint32_t abandoned;
  std::uint32_t reserved;
};
static_assert(sizeof(pthread_mutex_t) == 40, "the shared layout assumes glibc's x86-64 mutex");
static_assert(sizeof(MutexState) == 48);

// How often the calling thread holds each mutex (by its state in this process's mapping, which
// stays while the mutex is held). ReleaseMutex by a thread that does not hold it fails here,
// without asking the mutex: unlocking a mutex another thread holds is an error to pthreads.
thread_local std::unordered_map<const void*, std::uint32_t> t_holds;

void InitMutex(void* state, bool owned) {
  auto* s = static_cast<MutexState*>(state);
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&s->lock, &attributes);
  pthread_mutexattr_destroy(&attributes);
  if (owned && pthread_mutex_lock(&s->lock) == 0) ++t_holds[s];
}

// The abandoned mutexes the calling thread took in a wait that may still give them back.
thread_local std::unordered_set<const void*> t_abandoned_takes;

// Counts one hold of `s` by this thread off; false when it holds none.
bool Forget(const MutexState* s) {
  auto it = t_holds.find(s);
  if (it == t_holds.end()) return false;
  if (--it->second == 0) t_holds.erase(it);
  return true;
}

class MutexObject final : public SyncObject {
 public:
  using SyncObject::SyncObject;
  const char* Kind() const override { return "mutex"; }

  DWORD TryWait() override {
    MutexState* s = block().State<MutexState>();
    int rc = pthread_mutex_trylock(&s->lock);
    bool abandoned = false;
    if (rc == EOWNERDEAD) {
      pthread_mutex_consistent(&s->lock);
      abandoned = true;
    } else if (rc != 0) {
      return WAIT_TIMEOUT;  // held by another thread (EBUSY), or the count is at its limit
    } else {
      abandoned = std::atomic_ref(s->abandoned).exchange(0) != 0;
    }
    block().local_holds.fetch_add(1);
    ++t_holds[s];
    if (abandoned) {
      t_abandoned_takes.insert(s);
      return WAIT_ABANDONED;
    }
    return WAIT_OBJECT_0;
  }

  void Undo() override {
    MutexState* s = block().State<MutexState>();
    if (t_abandoned_takes.erase(s) != 0) std::atomic_ref(s->abandoned).store(1);
    if (Forget(s) && pthread_mutex_unlock(&s->lock) == 0) block().local_holds.fetch_sub(1);
    NotifyWaiters();
  }

  // 0 or ERROR_NOT_OWNER.
  DWORD Release() {
    MutexState* s = block().State<MutexState>();
    t_abandoned_takes.erase(s);
    if (!Forget(s)) return ERROR_NOT_OWNER;
    if (pthread_mutex_unlock(&s->lock) != 0) return ERROR_NOT_OWNER;
    block().local_holds.fetch_sub(1);
    NotifyWaiters();
    return 0;
  }
};

constexpr GenericMapping kMutexRights = {STANDARD_RIGHTS_READ | MUTANT_QUERY_STATE,
                                         STANDARD_RIGHTS_WRITE,
                                         STANDARD_RIGHTS_EXECUTE | SYNCHRONIZE, MUTEX_ALL_ACCESS};

MakeHandleObject MakeMutex(DWORD desired, bool initial_owner) {
  const DWORD access = MapGenericAccess(desired, kMutexRights);
  return [=](std::shared_ptr<SharedBlock> block, bool created) {
    // A new mutex was taken by InitMutex, on this thread, before any other could see it.
    if (created && initial_owner) block->local_holds.fetch_add(1);
    return std::make_shared<MutexObject>(std::move(block), access);
  };
}

}  // namespace
}  // namespace platform::kernel

using platform::kernel::MutexObject;

extern "C" HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner,
                                      LPCSTR lpName) {
  if (platform::TakeFault("CreateMutexA")) return nullptr;
  const bool owned = bInitialOwner != FALSE;
  return platform::kernel::CreateShared(
      lpName, platform::kernel::ObjectKind::kMutex, 0,
      [owned](void* state) { platform::kernel::InitMutex(state, owned); },
      platform::kernel::MakeMutex(MUTEX_ALL_ACCESS, owned));
}

extern "C" HANDLE WINAPI OpenMutexA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName) {
  if (platform::TakeFault("OpenMutexA")) return nullptr;
  HANDLE handle = platform::kernel::OpenShared(lpName, platform::kernel::ObjectKind::kMutex,
                                               platform::kernel::MakeMutex(dwDesiredAccess, false));
  // A handle that may do nothing is refused, as Windows refuses it.
  if (handle && dwDesiredAccess == 0) {
    CloseHandle(handle);
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return handle;
}

extern "C" BOOL WINAPI ReleaseMutex(HANDLE hMutex) {
  if (platform::TakeFault("ReleaseMutex")) return FALSE;
  auto mutex = platform::LookupHandleAs<MutexObject>(hMutex);
  if (!mutex) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (DWORD error = mutex->Release()) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}
