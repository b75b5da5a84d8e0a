// The table of device information sets. HDEVINFO values are the platform's own, apart from
// the kernel's handles: CloseHandle knows nothing of them, as on Windows.
#include "device_sets.h"

#include <map>
#include <mutex>

#include "device_tree.h"
#include "platform/machine.h"

namespace platform::devices::detail {
namespace {

// The mutex guards the map and the counter, not the contents of a set. Once LookupSet has
// returned, its caller works on the elements without this lock.
struct SetTable {
  std::mutex mutex;
  std::map<ULONG_PTR, std::shared_ptr<DeviceInfoSet>> sets;
  // The counter only grows, so a closed handle is not handed out again for a newer set. The first
  // handle is 0x5DE00010, the second 0x5DE00020.
  ULONG_PTR next = 0x5DE00010;
};

SetTable& Sets() {
  static SetTable* table = new SetTable;
  return *table;
}

}  // namespace

HDEVINFO InsertSet(std::shared_ptr<DeviceInfoSet> set) {
  SetTable& t = Sets();
  std::lock_guard lock(t.mutex);
  const ULONG_PTR value = t.next;
  t.next += 0x10;
  t.sets[value] = std::move(set);
  return reinterpret_cast<HDEVINFO>(value);
}

std::shared_ptr<DeviceInfoSet> LookupSet(HDEVINFO handle) {
  SetTable& t = Sets();
  std::lock_guard lock(t.mutex);
  auto it = t.sets.find(reinterpret_cast<ULONG_PTR>(handle));
  return it == t.sets.end() ? nullptr : it->second;
}

// Takes the set out of the table but keeps it alive for the caller. Its elements are then
// destroyed after the lock is released, once the last holder lets go.
std::shared_ptr<DeviceInfoSet> TakeSet(HDEVINFO handle) {
  SetTable& t = Sets();
  std::lock_guard lock(t.mutex);
  auto it = t.sets.find(reinterpret_cast<ULONG_PTR>(handle));
  if (it == t.sets.end()) return nullptr;
  std::shared_ptr<DeviceInfoSet> set = it->second;
  t.sets.erase(it);
  return set;
}

DWORD FindElement(HDEVINFO handle, PSP_DEVINFO_DATA data, std::shared_ptr<DeviceInfoSet>* set,
                  DeviceElement** element) {
  *set = LookupSet(handle);
  if (!*set) return ERROR_INVALID_HANDLE;
  if (!data) return ERROR_INVALID_PARAMETER;
  if (data->cbSize != sizeof(SP_DEVINFO_DATA)) return ERROR_INVALID_USER_BUFFER;
  std::vector<DeviceElement>& elements = (*set)->elements;
  // Reserved carries the element's place in its set; the dev-node must agree with it.
  const ULONG_PTR place = data->Reserved;
  // Reserved counts from 1, so 3 means elements[2], and 0 means no place. A place that is out of
  // range or disagrees with DevInst falls through to the search below.
  if (place >= 1 && place <= elements.size() && elements[place - 1].devinst == data->DevInst) {
    *element = &elements[place - 1];
    return 0;
  }
  for (DeviceElement& e : elements)
    if (e.devinst == data->DevInst) {
      *element = &e;
      return 0;
    }
  return ERROR_INVALID_PARAMETER;
}

// The caller sets cbSize, which is left alone here and which FindElement insists on.
void FillRecord(const DeviceElement& element, size_t index, PSP_DEVINFO_DATA data) {
  data->ClassGuid = element.class_guid;
  data->DevInst = element.devinst;
  data->Reserved = static_cast<ULONG_PTR>(index + 1);
}

DWORD RemoveElement(DeviceElement* element) {
  if (!MayChangeDevices()) return ERROR_ACCESS_DENIED;
  if (element->removed || !FindInstance(element->id)) return ERROR_NO_SUCH_DEVINST;
  if (LONG e = DeleteInstance(element->id)) return static_cast<DWORD>(e);
  // The element is flagged and not erased, because erasing it would shift the places that other
  // records carry in Reserved.
  element->removed = true;
  return 0;
}

}  // namespace platform::devices::detail
