// Waits on any Waitable (mutexes, events, semaphores, threads, processes). A wait looks at its
// objects, then sleeps until an object of this process changes, the clock moves or a short
// real-time poll interval passes (objects of other processes are seen at the next look); the
// time-out is measured on the platform clock.
#include <algorithm>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "shared_block.h"
#include "sync_object.h"
#include "synchapi.h"
#include "thread_object.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

const HANDLE kCurrentProcessPseudo = INVALID_HANDLE_VALUE;
const HANDLE kCurrentThreadPseudo = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
constexpr std::uint32_t kLongestPollMs = 5;

// The calling process, which is never signalled while it waits on itself.
class CurrentProcess final : public Waitable {
 public:
  const char* Kind() const override { return "process"; }
  DWORD TryWait() override { return WAIT_TIMEOUT; }
};

// The object behind a handle that may be waited on, or null with the Windows error.
std::shared_ptr<Waitable> Resolve(HANDLE handle, DWORD* error) {
  if (handle == kCurrentThreadPseudo) return CurrentThreadObject();
  if (handle == kCurrentProcessPseudo) {
    static auto* self = new std::shared_ptr<Waitable>(std::make_shared<CurrentProcess>());
    return *self;
  }
  std::shared_ptr<Waitable> object = LookupHandleAs<Waitable>(handle);
  if (!object) {
    *error = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  // A handle opened without SYNCHRONIZE can't be waited on.
  if (auto* shared = dynamic_cast<const SharedHandle*>(object.get());
      shared && !shared->Allows(SYNCHRONIZE)) {
    *error = ERROR_ACCESS_DENIED;
    return nullptr;
  }
  return object;
}

// One look at the objects: WAIT_OBJECT_0 + i / WAIT_ABANDONED_0 + i, or WAIT_TIMEOUT.
DWORD LookAny(const std::vector<std::shared_ptr<Waitable>>& objects) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    DWORD result = objects[i]->TryWait();
    if (result == WAIT_OBJECT_0) return WAIT_OBJECT_0 + static_cast<DWORD>(i);
    if (result == WAIT_ABANDONED) return WAIT_ABANDONED_0 + static_cast<DWORD>(i);
  }
  return WAIT_TIMEOUT;
}

// Takes every object or none.
DWORD LookAll(const std::vector<std::shared_ptr<Waitable>>& objects) {
  std::size_t taken = 0;
  DWORD first_abandoned = WAIT_TIMEOUT;
  for (; taken < objects.size(); ++taken) {
    DWORD result = objects[taken]->TryWait();
    if (result == WAIT_TIMEOUT) break;
    if (result == WAIT_ABANDONED && first_abandoned == WAIT_TIMEOUT)
      first_abandoned = WAIT_ABANDONED_0 + static_cast<DWORD>(taken);
  }
  if (taken == objects.size())
    return first_abandoned == WAIT_TIMEOUT ? WAIT_OBJECT_0 : first_abandoned;
  while (taken > 0) objects[--taken]->Undo();
  return WAIT_TIMEOUT;
}

DWORD Wait(const std::vector<std::shared_ptr<Waitable>>& objects, bool all, DWORD ms) {
  const std::uint64_t start = clock::TickMs();
  std::uint32_t poll = 1;
  for (;;) {
    const std::uint64_t seen = WakeupGeneration();
    DWORD result = all ? LookAll(objects) : LookAny(objects);
    if (result != WAIT_TIMEOUT || ms == 0) return result;
    std::uint32_t limit = poll;
    if (ms != INFINITE) {
      const std::uint64_t elapsed = clock::TickMs() - start;
      if (elapsed >= ms) return WAIT_TIMEOUT;
      if (!clock::IsManual()) {
        limit = static_cast<std::uint32_t>(std::min<std::uint64_t>(limit, ms - elapsed));
      } else if (clock::TakeManualWait(ms - elapsed)) {
        // A thread that runs a message loop has nobody to advance the clock for it: the
        // clock moved to the deadline, so one more look decides.
        result = all ? LookAll(objects) : LookAny(objects);
        return result;
      }
    }
    WaitForWakeup(seen, limit);
    poll = std::min(poll * 2, kLongestPollMs);
  }
}

// The objects behind the handles, or false with the last error set.
bool ResolveAll(DWORD count, const HANDLE* handles, bool all,
                std::vector<std::shared_ptr<Waitable>>* objects) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  for (DWORD i = 0; i < count; ++i) {
    DWORD error = 0;
    std::shared_ptr<Waitable> object = Resolve(handles[i], &error);
    if (!object) {
      SetLastError(error);
      return false;
    }
    objects->push_back(std::move(object));
  }
  if (all) {
    // Waiting for all of one object twice is refused, as Windows refuses it.
    auto identity = [](const std::shared_ptr<Waitable>& object) -> const void* {
      if (auto* shared = dynamic_cast<const SharedHandle*>(object.get())) return &shared->block();
      return object.get();
    };
    for (std::size_t i = 0; i < objects->size(); ++i)
      for (std::size_t j = i + 1; j < objects->size(); ++j)
        if (identity((*objects)[i]) == identity((*objects)[j])) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return false;
        }
  }
  return true;
}

DWORD WaitSingle(HANDLE handle, DWORD ms) {
  DWORD error = 0;
  std::shared_ptr<Waitable> object = Resolve(handle, &error);
  if (!object) {
    SetLastError(error);
    return WAIT_FAILED;
  }
  return Wait({object}, false, ms);
}

DWORD WaitMultiple(DWORD count, const HANDLE* handles, BOOL all, DWORD ms) {
  std::vector<std::shared_ptr<Waitable>> objects;
  if (!ResolveAll(count, handles, all != FALSE, &objects)) return WAIT_FAILED;
  return Wait(objects, all != FALSE, ms);
}

}  // namespace
}  // namespace platform::kernel

extern "C" DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  if (platform::TakeFault("WaitForSingleObject")) return WAIT_FAILED;
  return platform::kernel::WaitSingle(hHandle, dwMilliseconds);
}

extern "C" DWORD WINAPI WaitForSingleObjectEx(HANDLE hHandle, DWORD dwMilliseconds,
                                              BOOL bAlertable) {
  if (platform::TakeFault("WaitForSingleObjectEx")) return WAIT_FAILED;
  return platform::kernel::WaitSingle(hHandle, dwMilliseconds);
}

extern "C" DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                               DWORD dwMilliseconds) {
  if (platform::TakeFault("WaitForMultipleObjects")) return WAIT_FAILED;
  return platform::kernel::WaitMultiple(nCount, lpHandles, bWaitAll, dwMilliseconds);
}

extern "C" DWORD WINAPI WaitForMultipleObjectsEx(DWORD nCount, const HANDLE* lpHandles,
                                                 BOOL bWaitAll, DWORD dwMilliseconds,
                                                 BOOL bAlertable) {
  if (platform::TakeFault("WaitForMultipleObjectsEx")) return WAIT_FAILED;
  return platform::kernel::WaitMultiple(nCount, lpHandles, bWaitAll, dwMilliseconds);
}
