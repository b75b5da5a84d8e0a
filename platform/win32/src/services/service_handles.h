// The manager's handles: a table of their own, apart from the kernel's, mapping each SC_HANDLE
// to the manager or the service it stands for and the access it was opened with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/internal/registry_store.h"
#include "winsvc.h"

namespace platform::services::detail {

struct ScObject {
  bool manager = false;
  std::shared_ptr<registry::Store> store;  // the computer's registry
  bool local = true;                       // the machine's own manager
  std::string service;                     // the service's name as stored (ANSI)
  ACCESS_MASK access = 0;
};

SC_HANDLE NewScHandle(const ScObject& object);
std::optional<ScObject> LookupScHandle(SC_HANDLE handle);
// Removes the handle; nullopt when it was not open.
std::optional<ScObject> RemoveScHandle(SC_HANDLE handle);
// How many service handles of this process are open on the service.
int OpenServiceHandles(const registry::Store* store, const std::string& service);

// The handle as a manager's (with `needed` among its rights) or a service's, or the error:
// ERROR_INVALID_HANDLE for an unknown handle or one of the other kind, ERROR_ACCESS_DENIED
// for missing rights.
[[nodiscard]] DWORD ManagerHandle(SC_HANDLE handle, ACCESS_MASK needed, ScObject* object);
[[nodiscard]] DWORD ServiceHandle(SC_HANDLE handle, ACCESS_MASK needed, ScObject* object);

// Makes sure the system DLLs name the manager's functions and the heap's.

}  // namespace platform::services::detail
