// Cursors and icons as handles: the system's by number, and a module's from its RT_GROUP_ICON
// and RT_GROUP_CURSOR resources (one shared handle per resource, as LoadIcon gives on Windows).
#include <map>
#include <mutex>

#include "window_internal.h"
#include "winresource.h"

namespace {

// Handles of module icons and cursors start here, above the system ones.
constexpr ULONG_PTR kModuleImageBase = 0x100000;

struct ModuleImages {
  std::mutex mutex;
  std::map<HRSRC, ULONG_PTR> handles;
};
ModuleImages& Images() {
  static ModuleImages* images = new ModuleImages;
  return *images;
}

HANDLE FromModule(HINSTANCE instance, LPCSTR name, LPCSTR group_type) {
  HRSRC group = FindResourceA(instance, name, group_type);
  if (!group) return nullptr;
  ModuleImages& m = Images();
  std::lock_guard lock(m.mutex);
  auto [it, added] = m.handles.emplace(group, kModuleImageBase + m.handles.size());
  return reinterpret_cast<HANDLE>(it->second);
}

}  // namespace

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name))
    return reinterpret_cast<HCURSOR>(0x50000 + reinterpret_cast<ULONG_PTR>(name));
  if (!instance) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return static_cast<HCURSOR>(FromModule(instance, name, RT_GROUP_CURSOR));
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name))
    return reinterpret_cast<HICON>(0x60000 + reinterpret_cast<ULONG_PTR>(name));
  if (!instance) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return static_cast<HICON>(FromModule(instance, name, RT_GROUP_ICON));
}

BOOL WINAPI DestroyIcon(HICON) {
  return TRUE;
}
BOOL WINAPI DestroyCursor(HCURSOR) {
  return TRUE;
}

}  // extern "C"
