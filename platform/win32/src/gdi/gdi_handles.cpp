// The GDI handle table: handles of its own, apart from the kernel's, never reused, so that a
// deleted or foreign handle is simply not found.
#include <unordered_map>

#include "gdi_objects.h"

namespace platform::gdi {
namespace {

struct Table {
  std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
  // GDI handles sit apart from kernel handles (small multiples of four) and window handles.
  std::uintptr_t next = 0x00410000;
};

Table& T() {
  static Table table;
  return table;
}

}  // namespace

// GDI's lock: objects, device contexts and system colours. Taken inside the window lock, never
// around it (the hooks into the window system run after it is let go); only the machine lock
// and the drawing libraries' own locks come inside it.
std::recursive_mutex& GdiLock() {
  static std::recursive_mutex mutex;
  return mutex;
}

HGDIOBJ InsertObject(std::shared_ptr<GdiObject> object) {
  if (!object) return nullptr;
  Guard guard(GdiLock());
  Table& t = T();
  std::uintptr_t value = t.next;
  t.next += 4;
  object->handle = reinterpret_cast<HGDIOBJ>(value);
  t.objects.emplace(value, std::move(object));
  return reinterpret_cast<HGDIOBJ>(value);
}

std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle) {
  if (!handle) return nullptr;
  Guard guard(GdiLock());
  Table& t = T();
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == t.objects.end() ? nullptr : it->second;
}

bool RemoveObject(HGDIOBJ handle) {
  std::shared_ptr<GdiObject> doomed;
  Guard guard(GdiLock());
  Table& t = T();
  auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == t.objects.end()) return false;
  doomed = std::move(it->second);
  t.objects.erase(it);
  return true;
}

}  // namespace platform::gdi
