// Semaphores: a count and its maximum in the shared block, taken and given back atomically.
#include <atomic>

#include "platform/testing/faults.h"
#include "sync_object.h"
#include "synchapi.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

constexpr DWORD kSemaphoreQueryState = 0x0001;

struct SemaphoreState {
  std::int32_t count;
  std::int32_t maximum;
};
static_assert(sizeof(SemaphoreState) == 8);

class SemaphoreObject final : public SyncObject {
 public:
  using SyncObject::SyncObject;
  const char* Kind() const override { return "semaphore"; }

  DWORD TryWait() override {
    std::atomic_ref count(block().State<SemaphoreState>()->count);
    std::int32_t now = count.load();
    while (now > 0)
      if (count.compare_exchange_weak(now, now - 1)) return WAIT_OBJECT_0;
    return WAIT_TIMEOUT;
  }

  void Undo() override {
    std::atomic_ref(block().State<SemaphoreState>()->count).fetch_add(1);
    NotifyWaiters();
  }

  // 0 or ERROR_TOO_MANY_POSTS.
  DWORD Release(std::int32_t by, std::int32_t* previous) {
    SemaphoreState* s = block().State<SemaphoreState>();
    std::atomic_ref count(s->count);
    std::int32_t now = count.load();
    do {
      if (by > s->maximum - now) return ERROR_TOO_MANY_POSTS;
    } while (!count.compare_exchange_weak(now, now + by));
    *previous = now;
    NotifyWaiters();
    return 0;
  }
};

constexpr GenericMapping kSemaphoreRights = {
    STANDARD_RIGHTS_READ | kSemaphoreQueryState, STANDARD_RIGHTS_WRITE | SEMAPHORE_MODIFY_STATE,
    STANDARD_RIGHTS_EXECUTE | SYNCHRONIZE, SEMAPHORE_ALL_ACCESS};

MakeHandleObject MakeSemaphore(DWORD desired) {
  const DWORD access = MapGenericAccess(desired, kSemaphoreRights);
  return [=](std::shared_ptr<SharedBlock> block, bool) {
    return std::make_shared<SemaphoreObject>(std::move(block), access);
  };
}

}  // namespace
}  // namespace platform::kernel

extern "C" HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES lpSemaphoreAttributes,
                                          LONG lInitialCount, LONG lMaximumCount, LPCSTR lpName) {
  if (platform::TakeFault("CreateSemaphoreA")) return nullptr;
  if (lMaximumCount <= 0 || lInitialCount < 0 || lInitialCount > lMaximumCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return platform::kernel::CreateShared(
      lpName, platform::kernel::ObjectKind::kSemaphore, 0,
      [=](void* state) {
        auto* s = static_cast<platform::kernel::SemaphoreState*>(state);
        s->count = lInitialCount;
        s->maximum = lMaximumCount;
      },
      platform::kernel::MakeSemaphore(SEMAPHORE_ALL_ACCESS));
}

extern "C" HANDLE WINAPI OpenSemaphoreA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName) {
  if (platform::TakeFault("OpenSemaphoreA")) return nullptr;
  return platform::kernel::OpenShared(lpName, platform::kernel::ObjectKind::kSemaphore,
                                      platform::kernel::MakeSemaphore(dwDesiredAccess));
}

extern "C" BOOL WINAPI ReleaseSemaphore(HANDLE hSemaphore, LONG lReleaseCount,
                                        LPLONG lpPreviousCount) {
  if (platform::TakeFault("ReleaseSemaphore")) return FALSE;
  auto semaphore = platform::LookupHandleAs<platform::kernel::SemaphoreObject>(hSemaphore);
  if (!semaphore) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!semaphore->Allows(SEMAPHORE_MODIFY_STATE)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (lReleaseCount <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::int32_t previous = 0;
  if (DWORD error = semaphore->Release(lReleaseCount, &previous)) {
    SetLastError(error);
    return FALSE;
  }
  if (lpPreviousCount != nullptr) *lpPreviousCount = previous;
  return TRUE;
}
