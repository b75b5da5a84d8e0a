// Events, manual and automatic reset. The state is one word of the shared block: a waiter of an
// automatic event takes the signal with a compare-and-swap, so one signal releases one waiter.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/testing/faults.h"
#include "sync_object.h"
#include "synchapi.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

struct EventState {
  std::uint32_t signalled;
  std::uint32_t manual_reset;
};
static_assert(sizeof(EventState) == 8);
static_assert(std::atomic_ref<std::uint32_t>::is_always_lock_free);

class EventObject final : public SyncObject {
 public:
  using SyncObject::SyncObject;
  const char* Kind() const override { return "event"; }

  DWORD TryWait() override {
    EventState* s = block().State<EventState>();
    std::atomic_ref signalled(s->signalled);
    if (s->manual_reset) return signalled.load() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    std::uint32_t expected = 1;
    return signalled.compare_exchange_strong(expected, 0) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }

  void Undo() override {
    EventState* s = block().State<EventState>();
    if (!s->manual_reset) Set();
  }

  void Set() {
    std::atomic_ref(block().State<EventState>()->signalled).store(1);
    NotifyWaiters();
  }
  void Reset() { std::atomic_ref(block().State<EventState>()->signalled).store(0); }

  // Waiters poll, so a pulse leaves the event signalled for a few of their polls (an automatic
  // event until one waiter took it) and then resets it.
  void Pulse() {
    EventState* s = block().State<EventState>();
    std::atomic_ref signalled(s->signalled);
    Set();
    for (int look = 0; look < 4; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!s->manual_reset && signalled.load() == 0) break;
    }
    Reset();
  }
};

constexpr GenericMapping kEventRights = {STANDARD_RIGHTS_READ | EVENT_QUERY_STATE,
                                         STANDARD_RIGHTS_WRITE | EVENT_MODIFY_STATE,
                                         STANDARD_RIGHTS_EXECUTE | SYNCHRONIZE, EVENT_ALL_ACCESS};

MakeHandleObject MakeEvent(DWORD desired) {
  const DWORD access = MapGenericAccess(desired, kEventRights);
  return [=](std::shared_ptr<SharedBlock> block, bool) {
    return std::make_shared<EventObject>(std::move(block), access);
  };
}

// The event behind a handle that may change it, or null with the last error set.
std::shared_ptr<EventObject> Modifiable(HANDLE handle) {
  auto event = LookupHandleAs<EventObject>(handle);
  if (!event) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!event->Allows(EVENT_MODIFY_STATE)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return event;
}

}  // namespace
}  // namespace platform::kernel

extern "C" HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset,
                                      BOOL bInitialState, LPCSTR lpName) {
  if (platform::TakeFault("CreateEventA")) return nullptr;
  const bool manual = bManualReset != FALSE, initial = bInitialState != FALSE;
  return platform::kernel::CreateShared(
      lpName, platform::kernel::ObjectKind::kEvent, 0,
      [=](void* state) {
        auto* s = static_cast<platform::kernel::EventState*>(state);
        s->signalled = initial ? 1 : 0;
        s->manual_reset = manual ? 1 : 0;
      },
      platform::kernel::MakeEvent(EVENT_ALL_ACCESS));
}

extern "C" HANDLE WINAPI OpenEventA(DWORD dwDesiredAccess, BOOL bInheritHandle, LPCSTR lpName) {
  if (platform::TakeFault("OpenEventA")) return nullptr;
  return platform::kernel::OpenShared(lpName, platform::kernel::ObjectKind::kEvent,
                                      platform::kernel::MakeEvent(dwDesiredAccess));
}

extern "C" BOOL WINAPI SetEvent(HANDLE hEvent) {
  if (platform::TakeFault("SetEvent")) return FALSE;
  auto event = platform::kernel::Modifiable(hEvent);
  if (!event) return FALSE;
  event->Set();
  return TRUE;
}

extern "C" BOOL WINAPI ResetEvent(HANDLE hEvent) {
  if (platform::TakeFault("ResetEvent")) return FALSE;
  auto event = platform::kernel::Modifiable(hEvent);
  if (!event) return FALSE;
  event->Reset();
  return TRUE;
}

extern "C" BOOL WINAPI PulseEvent(HANDLE hEvent) {
  if (platform::TakeFault("PulseEvent")) return FALSE;
  auto event = platform::kernel::Modifiable(hEvent);
  if (!event) return FALSE;
  event->Pulse();
  return TRUE;
}
