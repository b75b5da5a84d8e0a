// The table of manager and service handles. It belongs to the machine: a reset closes them all.
#include "service_handles.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform::services::detail {
namespace {

// Keeps the open manager and service handles in one table guarded by a mutex. NewScHandle adds
// entries, RemoveScHandle takes them out, and ManagerHandle and ServiceHandle check kind and
// rights on a copy before a call goes on. The first new handle also registers a callback that
// empties the table on a machine reset.
struct Table {
  std::mutex mutex;
  bool hooked = false;
  std::unordered_map<std::uintptr_t, ScObject> objects;
  // Apart from kernel handles and registry keys, so that a handle of the wrong kind is refused.
  std::uintptr_t next = 0x5C0000;
};

Table& T() {
  static Table* table = new Table;  // never destroyed: late closers reach it
  return *table;
}

// Must be called with the table's lock held, which guards `hooked` and so keeps the callback from
// being registered twice.
void Hook(Table& t) {
  if (t.hooked) return;
  t.hooked = true;
  OnMachineReset([] {
    Table& t = T();
    std::lock_guard lock(t.mutex);
    t.objects.clear();
  });
}

}  // namespace

SC_HANDLE NewScHandle(const ScObject& object) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  Hook(t);
  // Values rise by 8, starting at 0x5C0008, and are not reused after a close or a reset, so an old
  // handle does not reach a newer object.
  t.next += 8;
  t.objects.emplace(t.next, object);
  return reinterpret_cast<SC_HANDLE>(t.next);
}

std::optional<ScObject> LookupScHandle(SC_HANDLE handle) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == t.objects.end()) return std::nullopt;
  // A copy is returned, so the caller works without the lock, and its shared pointer keeps the
  // store alive if the handle is closed meanwhile.
  return it->second;
}

std::optional<ScObject> RemoveScHandle(SC_HANDLE handle) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == t.objects.end()) return std::nullopt;
  ScObject object = std::move(it->second);
  t.objects.erase(it);
  return object;
}

// The store is compared too, so a service of the same name on another computer is not counted.
int OpenServiceHandles(const registry::Store* store, const std::string& service) {
  Table& t = T();
  std::lock_guard lock(t.mutex);
  int count = 0;
  for (const auto& [value, object] : t.objects)
    if (!object.manager && object.store.get() == store && EqualNoCaseAnsi(object.service, service))
      ++count;
  return count;
}

DWORD ManagerHandle(SC_HANDLE handle, ACCESS_MASK needed, ScObject* object) {
  std::optional<ScObject> found = LookupScHandle(handle);
  if (!found || !found->manager) return ERROR_INVALID_HANDLE;
  // All the needed bits must be present. `object` is written on success only.
  if ((found->access & needed) != needed) return ERROR_ACCESS_DENIED;
  *object = std::move(*found);
  return ERROR_SUCCESS;
}

DWORD ServiceHandle(SC_HANDLE handle, ACCESS_MASK needed, ScObject* object) {
  std::optional<ScObject> found = LookupScHandle(handle);
  if (!found || found->manager) return ERROR_INVALID_HANDLE;
  if ((found->access & needed) != needed) return ERROR_ACCESS_DENIED;
  *object = std::move(*found);
  return ERROR_SUCCESS;
}

}  // namespace platform::services::detail
