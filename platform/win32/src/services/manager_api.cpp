// Opening the manager and its services, creating and deleting services, closing handles.
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/internal/last_error.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"
#include "service_handles.h"
#include "service_store.h"

namespace {

using platform::registry::Store;
using namespace platform::services::detail;
using platform::Fail;

// Opens the service manager and carries services from creation to removal. OpenSCManagerA picks a
// computer's registry store and fixes the granted rights; the handle holds both, and OpenServiceA
// and CreateServiceA pass the store on to the service's handle. Settings are not kept in the
// handle but loaded from the store on each call. Deletion takes two steps: DeleteService only sets
// a flag, and the key goes when the last handle closes on a stopped service, or at a later open
// that finds it stopped with no handles.
constexpr std::size_t kMaxNameLength = 256;

// What a user who is not an administrator is granted: to look, not to change.
constexpr ACCESS_MASK kUserManagerRights =
    READ_CONTROL | SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE | SC_MANAGER_QUERY_LOCK_STATUS;
// Starting, stopping, pausing, reconfiguring and deleting are left out. A user's GENERIC_READ
// therefore fits and is granted, while GENERIC_EXECUTE includes SERVICE_START and is refused.
constexpr ACCESS_MASK kUserServiceRights = READ_CONTROL | SERVICE_QUERY_CONFIG |
                                           SERVICE_QUERY_STATUS | SERVICE_ENUMERATE_DEPENDENTS |
                                           SERVICE_INTERROGATE | SERVICE_USER_DEFINED_CONTROL;

// Turns generic rights into the manager's specific ones, because later handle checks compare
// specific bits. Bits the manager does not know are dropped without an error.
ACCESS_MASK MapManagerAccess(ACCESS_MASK asked) {
  ACCESS_MASK mapped = asked & (SC_MANAGER_ALL_ACCESS | ACCESS_SYSTEM_SECURITY);
  if (asked & GENERIC_READ)
    mapped |= STANDARD_RIGHTS_READ | SC_MANAGER_ENUMERATE_SERVICE | SC_MANAGER_QUERY_LOCK_STATUS;
  if (asked & GENERIC_WRITE)
    mapped |= STANDARD_RIGHTS_WRITE | SC_MANAGER_CREATE_SERVICE | SC_MANAGER_MODIFY_BOOT_CONFIG;
  if (asked & GENERIC_EXECUTE)
    mapped |= STANDARD_RIGHTS_EXECUTE | SC_MANAGER_CONNECT | SC_MANAGER_LOCK;
  // MAXIMUM_ALLOWED is widened to everything here, and Grant then cuts it down for a user who is
  // not an administrator.
  if (asked & (GENERIC_ALL | MAXIMUM_ALLOWED)) mapped |= SC_MANAGER_ALL_ACCESS;
  return mapped;
}

// The same mapping for a service's rights. The result holds no generic bits, so Grant can compare
// it directly with the user's rights.
ACCESS_MASK MapServiceAccess(ACCESS_MASK asked) {
  ACCESS_MASK mapped = asked & (SERVICE_ALL_ACCESS | ACCESS_SYSTEM_SECURITY);
  if (asked & GENERIC_READ)
    mapped |= STANDARD_RIGHTS_READ | SERVICE_QUERY_CONFIG | SERVICE_QUERY_STATUS |
              SERVICE_INTERROGATE | SERVICE_ENUMERATE_DEPENDENTS;
  // Generic write covers changing the configuration but neither starting, stopping nor deleting.
  if (asked & GENERIC_WRITE) mapped |= STANDARD_RIGHTS_WRITE | SERVICE_CHANGE_CONFIG;
  if (asked & GENERIC_EXECUTE)
    mapped |= STANDARD_RIGHTS_EXECUTE | SERVICE_START | SERVICE_STOP | SERVICE_PAUSE_CONTINUE |
              SERVICE_USER_DEFINED_CONTROL;
  if (asked & (GENERIC_ALL | MAXIMUM_ALLOWED)) mapped |= SERVICE_ALL_ACCESS;
  return mapped;
}

// Grants `mapped` as the machine's user may have it. MAXIMUM_ALLOWED takes what there is.
DWORD Grant(ACCESS_MASK asked, ACCESS_MASK mapped, ACCESS_MASK user_rights, ACCESS_MASK* granted) {
  if (IsAdministrator()) {
    *granted = mapped;
    return ERROR_SUCCESS;
  }
  // Tested on `asked`, since the mapping has already replaced the flag with full access. Without
  // this case, a user asking for the maximum would be refused below.
  if (asked & MAXIMUM_ALLOWED) {
    *granted = mapped & user_rights;
    return ERROR_SUCCESS;
  }
  // All or nothing: one right beyond the user's set refuses the whole request instead of trimming
  // it.
  if (mapped & ~user_rights) return ERROR_ACCESS_DENIED;
  *granted = mapped;
  return ERROR_SUCCESS;
}

// Null and empty names are refused before the length is taken. A name of 256 characters passes and
// one of 257 does not.
bool ValidServiceName(const char* name) {
  if (!name || !*name) return false;
  const std::size_t length = std::strlen(name);
  // The name becomes a registry key's name, where a backslash would separate path parts; a forward
  // slash is refused as well.
  return length <= kMaxNameLength && !std::strpbrk(name, "\\/");
}

// Removes a service marked for deletion once it has stopped and this process holds no handle
// on it. True when it went.
bool RemoveIfDone(Store& store, const std::string& name) {
  // Handles are not counted here: callers must first see OpenServiceHandles return 0. The mark and
  // the state are checked again inside the write, as they may have changed since the caller
  // looked.
  bool removed = false;
  const DWORD e = store.Write([&]() -> DWORD {
    removed = false;
    std::optional<Service> s = LoadService(store, name);
    // Uses the state at the current time, so a pending stop whose time has run out counts as
    // stopped. A service that must stay is not an error; `removed` just remains false.
    if (!s || !s->config.marked || s->State(Now()) != SERVICE_STOPPED) return ERROR_SUCCESS;
    store.DeleteKey(s->key, true);
    removed = true;
    return ERROR_SUCCESS;
  });
  return e == ERROR_SUCCESS && removed;
}

DWORD ValidateCreate(DWORD type, DWORD start, DWORD error_control, const char* image,
                     const char* start_name) {
  // The interactive flag is taken off so the rest can be compared for equality. 0x110 leaves 0x10,
  // an own-process service; two types joined, such as 0x30, match nothing and are refused.
  const DWORD base = type & ~static_cast<DWORD>(SERVICE_INTERACTIVE_PROCESS);
  const bool win32 = base == SERVICE_WIN32_OWN_PROCESS || base == SERVICE_WIN32_SHARE_PROCESS;
  const bool driver = base == SERVICE_KERNEL_DRIVER || base == SERVICE_FILE_SYSTEM_DRIVER;
  if (!win32 && !driver) return ERROR_INVALID_PARAMETER;
  // Interactive services must be Win32 ones running as LocalSystem. An empty account passes
  // because CreateServiceA fills in LocalSystem for it.
  if ((type & SERVICE_INTERACTIVE_PROCESS) &&
      (!win32 ||
       (start_name && *start_name && !platform::EqualNoCaseAnsi(start_name, "LocalSystem"))))
    return ERROR_INVALID_PARAMETER;
  // Start types below SERVICE_AUTO_START (2), boot and system, are for drivers, so a Win32 service
  // with 1 is refused. The type is unsigned and needs no check below 0.
  if (start > SERVICE_DISABLED || (start < SERVICE_AUTO_START && !driver))
    return ERROR_INVALID_PARAMETER;
  if (error_control > SERVICE_ERROR_CRITICAL) return ERROR_INVALID_PARAMETER;
  if (!image || !*image) return ERROR_INVALID_PARAMETER;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

SC_HANDLE WINAPI OpenSCManagerA(LPCSTR lpMachineName, LPCSTR lpDatabaseName,
                                DWORD dwDesiredAccess) {
  if (platform::TakeFault("OpenSCManagerA")) return nullptr;
  const platform::MachineInfo& m = platform::Machine();
  // A machine that is not of the NT family has no service manager, so the call fails as not
  // implemented before any argument is looked at.
  if (!m.nt) return Fail<SC_HANDLE>(ERROR_CALL_NOT_IMPLEMENTED, nullptr);
  // Null or empty means the active database. The failed database is known but refused, and other
  // names do not exist.
  if (lpDatabaseName && *lpDatabaseName &&
      !platform::EqualNoCaseAnsi(lpDatabaseName, SERVICES_ACTIVE_DATABASEA))
    return Fail<SC_HANDLE>(platform::EqualNoCaseAnsi(lpDatabaseName, SERVICES_FAILED_DATABASEA)
                               ? ERROR_ACCESS_DENIED
                               : ERROR_DATABASE_DOES_NOT_EXIST,
                           nullptr);

  ScObject object;
  object.manager = true;
  std::string computer = lpMachineName ? lpMachineName : "";
  while (!computer.empty() && computer.front() == '\\') computer.erase(0, 1);
  // Leading backslashes are gone by now, so "\\HOST" and "HOST" are the same, and this machine's
  // own name leads to the local store.
  object.local = computer.empty() || platform::EqualNoCaseAnsi(computer, m.computer_name);
  const DWORD opened = object.local ? platform::registry::LocalStore(&object.store)
                                    : platform::registry::RemoteStore(computer, &object.store);
  // A computer that is not there does not answer the call.
  if (opened == ERROR_BAD_NETPATH) return Fail<SC_HANDLE>(RPC_S_SERVER_UNAVAILABLE, nullptr);
  if (opened != ERROR_SUCCESS) return Fail<SC_HANDLE>(opened, nullptr);

  // Connecting is always added, so a handle opened with access 0 can still be used by
  // OpenServiceA, which requires that right. It is among the user's rights and so cannot cause a
  // refusal.
  const ACCESS_MASK mapped = MapManagerAccess(dwDesiredAccess) | SC_MANAGER_CONNECT;
  if (DWORD e = Grant(dwDesiredAccess, mapped, kUserManagerRights, &object.access))
    return Fail<SC_HANDLE>(e, nullptr);
  return NewScHandle(object);
}

SC_HANDLE WINAPI OpenServiceA(SC_HANDLE hSCManager, LPCSTR lpServiceName, DWORD dwDesiredAccess) {
  if (platform::TakeFault("OpenServiceA")) return nullptr;
  ScObject manager;
  if (DWORD e = ManagerHandle(hSCManager, SC_MANAGER_CONNECT, &manager))
    return Fail<SC_HANDLE>(e, nullptr);
  if (!ValidServiceName(lpServiceName)) return Fail<SC_HANDLE>(ERROR_INVALID_NAME, nullptr);

  Store& store = *manager.store;
  std::optional<Service> found;
  // Not finding the service is no error at this point; the empty result is judged after the
  // removal below, which can also empty it.
  DWORD e = store.Read([&]() -> DWORD {
    found = LoadService(store, lpServiceName);
    return ERROR_SUCCESS;
  });
  if (e) return Fail<SC_HANDLE>(e, nullptr);
  // Covers a marked service that was still running when its last handle closed. If it has stopped
  // since, this open removes it and reports that it does not exist. One that is still running, or
  // held by another handle, can be opened.
  if (found && found->config.marked && OpenServiceHandles(&store, found->config.name) == 0 &&
      RemoveIfDone(store, found->config.name))
    found.reset();
  if (!found) return Fail<SC_HANDLE>(ERROR_SERVICE_DOES_NOT_EXIST, nullptr);

  ScObject object;
  object.store = manager.store;
  object.local = manager.local;
  // The stored spelling is kept, not the caller's.
  object.service = found->config.name;
  if (DWORD denied = Grant(dwDesiredAccess, MapServiceAccess(dwDesiredAccess), kUserServiceRights,
                           &object.access))
    return Fail<SC_HANDLE>(denied, nullptr);
  return NewScHandle(object);
}

BOOL WINAPI CloseServiceHandle(SC_HANDLE hSCObject) {
  if (platform::TakeFault("CloseServiceHandle")) return FALSE;
  // The handle leaves the table before the count below, so a count of 0 means it was the last one
  // on the service.
  std::optional<ScObject> object = RemoveScHandle(hSCObject);
  if (!object) return Fail(ERROR_INVALID_HANDLE);
  if (!object->manager && OpenServiceHandles(object->store.get(), object->service) == 0)
    RemoveIfDone(*object->store, object->service);
  // Closing succeeds even when a marked service has to stay because it is running.
  return TRUE;
}

SC_HANDLE WINAPI CreateServiceA(SC_HANDLE hSCManager, LPCSTR lpServiceName, LPCSTR lpDisplayName,
                                DWORD dwDesiredAccess, DWORD dwServiceType, DWORD dwStartType,
                                DWORD dwErrorControl, LPCSTR lpBinaryPathName,
                                LPCSTR lpLoadOrderGroup, LPDWORD lpdwTagId, LPCSTR lpDependencies,
                                LPCSTR lpServiceStartName, LPCSTR lpPassword) {
  (void)lpPassword;  // an account's password is the system's secret: it is never stored here
  if (platform::TakeFault("CreateServiceA")) return nullptr;
  ScObject manager;
  if (DWORD e = ManagerHandle(hSCManager, SC_MANAGER_CREATE_SERVICE, &manager))
    return Fail<SC_HANDLE>(e, nullptr);
  if (!ValidServiceName(lpServiceName)) return Fail<SC_HANDLE>(ERROR_INVALID_NAME, nullptr);
  const std::string name = lpServiceName;
  // A missing or empty display name falls back to the service name, and the length limit then
  // applies to the result.
  const std::string display = lpDisplayName && *lpDisplayName ? lpDisplayName : name;
  if (display.size() > kMaxNameLength) return Fail<SC_HANDLE>(ERROR_INVALID_NAME, nullptr);
  if (DWORD e = ValidateCreate(dwServiceType, dwStartType, dwErrorControl, lpBinaryPathName,
                               lpServiceStartName))
    return Fail<SC_HANDLE>(e, nullptr);
  const std::string group = lpLoadOrderGroup ? lpLoadOrderGroup : "";
  // A tag orders services within a load group, so asking for one without a group makes no sense
  // and is refused.
  if (lpdwTagId && group.empty()) return Fail<SC_HANDLE>(ERROR_INVALID_PARAMETER, nullptr);

  std::vector<std::string> depends, groups;
  for (const std::string& d : SplitMultiString(lpDependencies)) {
    // Entries with the group prefix are stored apart, without the prefix: "Tcpip" and "+Net" give
    // the service Tcpip and the group Net.
    if (d.front() == SC_GROUP_IDENTIFIERA)
      groups.push_back(d.substr(1));
    else
      depends.push_back(d);
  }
  const bool win32 = (dwServiceType & SERVICE_WIN32) != 0;
  std::string account = lpServiceStartName ? lpServiceStartName : "";
  // Drivers keep an empty account, and no ObjectName is written for them.
  if (account.empty() && win32) account = "LocalSystem";

  Store& store = *manager.store;
  DWORD tag = 0;
  const DWORD e = store.Write([&]() -> DWORD {
    tag = 0;
    const std::int64_t services = EnsureServicesKey(store);
    std::vector<Service> all = LoadAllServices(store);
    // Service names are compared in a pass of their own, so a taken name is reported as existing
    // or marked for deletion before the display names are considered.
    for (const Service& s : all) {
      if (platform::EqualNoCaseAnsi(s.config.name, name))
        return s.config.marked ? ERROR_SERVICE_MARKED_FOR_DELETE : ERROR_SERVICE_EXISTS;
    }
    // Service and display names share one space, ignoring case. If "Spooler" exists, a new service
    // with the display name "spooler" is a duplicate even under another service name.
    for (const Service& s : all) {
      if (platform::EqualNoCaseAnsi(s.config.display, display) ||
          platform::EqualNoCaseAnsi(s.config.name, display) ||
          platform::EqualNoCaseAnsi(s.config.display, name))
        return ERROR_DUPLICATE_SERVICE_NAME;
    }
    const std::int64_t key = store.InsertKey(services, platform::AnsiToUtf8(name), std::nullopt);
    SetDword(store, key, "Type", dwServiceType);
    SetDword(store, key, "Start", dwStartType);
    SetDword(store, key, "ErrorControl", dwErrorControl);
    SetString(store, key, "ImagePath", lpBinaryPathName, REG_EXPAND_SZ);
    SetString(store, key, "DisplayName", display);
    if (!group.empty()) SetString(store, key, "Group", group);
    if (lpdwTagId) {
      // The new tag is one above the group's highest: tags 1 and 4 give 5, with gaps left
      // unfilled, and a group without tags gives 1.
      for (const Service& s : all)
        if (platform::EqualNoCaseAnsi(s.config.group, group) && s.config.tag > tag)
          tag = s.config.tag;
      ++tag;
      SetDword(store, key, "Tag", tag);
    }
    if (!depends.empty()) SetMultiString(store, key, "DependOnService", depends);
    if (!groups.empty()) SetMultiString(store, key, "DependOnGroup", groups);
    if (!account.empty()) SetString(store, key, "ObjectName", account);
    ServiceRuntime runtime;
    runtime.since = Now();
    WriteRuntime(store, key, runtime);
    return ERROR_SUCCESS;
  });
  if (e) return Fail<SC_HANDLE>(e, nullptr);
  if (lpdwTagId) *lpdwTagId = tag;

  ScObject object;
  object.store = manager.store;
  object.local = manager.local;
  object.service = name;
  // Grant is not needed here: the manager handle carries SC_MANAGER_CREATE_SERVICE, which
  // OpenSCManagerA gives to administrators only.
  object.access = MapServiceAccess(dwDesiredAccess);
  return NewScHandle(object);
}

BOOL WINAPI DeleteService(SC_HANDLE hService) {
  if (platform::TakeFault("DeleteService")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, DELETE, &object)) return Fail(e);
  Store& store = *object.store;
  const DWORD e = store.Write([&]() -> DWORD {
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    if (s->config.marked) return ERROR_SERVICE_MARKED_FOR_DELETE;
    // The key stays, since the handle used for this call is still open. A running service can be
    // marked too; a second delete gets ERROR_SERVICE_MARKED_FOR_DELETE.
    SetDword(store, s->key, "DeleteFlag", 1);
    return ERROR_SUCCESS;
  });
  if (e) return Fail(e);
  return TRUE;
}

}  // extern "C"
