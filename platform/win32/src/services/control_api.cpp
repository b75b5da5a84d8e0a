// Starting, stopping and asking after a service. A start or a stop is written to the registry
// with its time; the pending state then ends on the machine's clock (service_store.cpp).
#include <set>

#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "service_handles.h"
#include "service_store.h"

namespace {

using platform::registry::Store;
using namespace platform::services::detail;
using platform::Fail;

// Moves a service towards `target`: at once when it takes no time, else into the pending state.
void Begin(Store& store, Service& s, DWORD pending, DWORD target, std::int64_t now) {
  // A hanging service counts as taking time even with a delay of 0, so it goes into the pending
  // state. With stop_ms 0 and no hang, a stop writes SERVICE_STOPPED at once; with start_ms 500, a
  // start writes SERVICE_START_PENDING.
  const bool takes_time = pending == SERVICE_START_PENDING
                              ? s.behaviour.start_ms > 0 || s.behaviour.hang_starting
                              : s.behaviour.stop_ms > 0 || s.behaviour.hang_stopping;
  s.runtime.state = takes_time ? pending : target;
  // The pending time is counted from this moment, so state and time are set and written together.
  s.runtime.since = now;
  s.runtime.exit_code = 0;
  WriteRuntime(store, s.key, s.runtime);
}

// Starts what `s` depends on, as the manager does before it starts a service: it waits for
// each, so a dependency that starts at all is running when the service starts.
DWORD StartDependencies(Store& store, const Service& s, std::int64_t now,
                        std::set<std::string>& seen) {
  for (const std::string& name : s.config.depends) {
    // Names are compared in upper case, and one already seen is skipped, which also ends cycles.
    // If A needs B and B needs A, the set starts with A, B is added, and B's own look at A is
    // skipped, so both can start.
    if (!seen.insert(platform::UpperAnsi(name)).second) continue;
    std::optional<Service> d = LoadService(store, name);
    if (!d || d->config.marked) return ERROR_SERVICE_DEPENDENCY_DELETED;
    // Settling comes before the state is read, so a start or stop whose time has run out is not
    // taken as still pending.
    Settle(store, *d, now);
    const DWORD state = d->runtime.state;
    if (state == SERVICE_RUNNING || state == SERVICE_START_PENDING) continue;
    // What remains here is a state such as stop pending, or a stopped service that is disabled.
    // Neither can be started now, so the dependent fails too.
    if (state != SERVICE_STOPPED || d->config.start == SERVICE_DISABLED)
      return ERROR_SERVICE_DEPENDENCY_FAIL;
    // The dependency's own dependencies go first, so the deepest one is started first and an error
    // there leaves this one unstarted.
    if (DWORD e = StartDependencies(store, *d, now, seen)) return e;
    // Waiting for a start that hangs would not end, so the dependency is left start pending and
    // the caller gets the failure.
    if (d->behaviour.hang_starting) {
      Begin(store, *d, SERVICE_START_PENDING, SERVICE_RUNNING, now);
      return ERROR_SERVICE_DEPENDENCY_FAIL;
    }
    // The running state is written directly, whatever start_ms says, because the wait is taken as
    // over.
    d->runtime = {SERVICE_RUNNING, now, 0};
    WriteRuntime(store, d->key, d->runtime);
  }
  return ERROR_SUCCESS;
}

// Looks at direct dependents only. One in a pending state counts as active, since the test is
// against SERVICE_STOPPED alone.
bool HasActiveDependents(Store& store, const std::string& name, std::int64_t now) {
  for (const Service& other : LoadAllServices(store))
    if (ContainsName(other.config.depends, name) && other.State(now) != SERVICE_STOPPED)
      return true;
  return false;
}

}  // namespace

extern "C" {

BOOL WINAPI StartServiceA(SC_HANDLE hService, DWORD dwNumServiceArgs, LPCSTR* lpServiceArgVectors) {
  (void)dwNumServiceArgs;
  (void)lpServiceArgVectors;
  if (platform::TakeFault("StartServiceA")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_START, &object)) return Fail(e);
  Store& store = *object.store;
  // A dependency that fails is left as it is: the manager does not undo what it started.
  DWORD failed = 0;
  // A dependency's error travels in `failed` while the callback itself reports success, so what
  // was already started stays written. Errors about the service itself are returned directly.
  const DWORD e = store.Write([&]() -> DWORD {
    failed = 0;
    const std::int64_t now = Now();
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    if (s->config.marked) return ERROR_SERVICE_MARKED_FOR_DELETE;
    if (s->config.start == SERVICE_DISABLED) return ERROR_SERVICE_DISABLED;
    Settle(store, *s, now);
    // A pending start or stop also lands here, not just a running service.
    if (s->runtime.state != SERVICE_STOPPED) return ERROR_SERVICE_ALREADY_RUNNING;
    // The service's own name is put in first, so a dependency leading back to it is not started
    // from inside its own start.
    std::set<std::string> seen{platform::UpperAnsi(s->config.name)};
    if (DWORD d = StartDependencies(store, *s, now, seen)) {
      failed = d;
      return ERROR_SUCCESS;
    }
    Begin(store, *s, SERVICE_START_PENDING, SERVICE_RUNNING, now);
    return ERROR_SUCCESS;
  });
  if (e) return Fail(e);
  if (failed) return Fail(failed);
  return TRUE;
}

BOOL WINAPI ControlService(SC_HANDLE hService, DWORD dwControl, LPSERVICE_STATUS lpServiceStatus) {
  if (platform::TakeFault("ControlService")) return FALSE;
  ACCESS_MASK needed = 0;
  // The control code decides which right the handle must carry, so this has to come before the
  // handle is looked up.
  switch (dwControl) {
    case SERVICE_CONTROL_STOP:
      needed = SERVICE_STOP;
      break;
    case SERVICE_CONTROL_PAUSE:
    case SERVICE_CONTROL_CONTINUE:
      needed = SERVICE_PAUSE_CONTINUE;
      break;
    case SERVICE_CONTROL_INTERROGATE:
      needed = SERVICE_INTERROGATE;
      break;
    default:
      // Codes 128 to 255 are left to the service's own use: 128 passes with
      // SERVICE_USER_DEFINED_CONTROL, while 127 is an invalid parameter.
      if (dwControl < 128 || dwControl > 255) return Fail(ERROR_INVALID_PARAMETER);
      needed = SERVICE_USER_DEFINED_CONTROL;
      break;
  }
  ScObject object;
  if (DWORD e = ServiceHandle(hService, needed, &object)) return Fail(e);
  if (!lpServiceStatus) return Fail(ERROR_INVALID_PARAMETER);
  Store& store = *object.store;
  SERVICE_STATUS status{};
  const DWORD e = store.Write([&]() -> DWORD {
    const std::int64_t now = Now();
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    Settle(store, *s, now);
    // Taken before the checks below, so that a refusal can still report the state that caused it.
    status = s->Status(now);
    const DWORD state = s->runtime.state;
    if (state == SERVICE_STOPPED) return ERROR_SERVICE_NOT_ACTIVE;
    if (state != SERVICE_RUNNING) return ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    if (dwControl == SERVICE_CONTROL_INTERROGATE) return ERROR_SUCCESS;
    // Pause, continue and user-defined codes end here even for a running service; stop is the one
    // control that changes its state.
    if (dwControl != SERVICE_CONTROL_STOP) return ERROR_INVALID_SERVICE_CONTROL;
    if (HasActiveDependents(store, s->config.name, now)) return ERROR_DEPENDENT_SERVICES_RUNNING;
    if (s->behaviour.refuse_stop) return s->behaviour.refuse_stop;
    Begin(store, *s, SERVICE_STOP_PENDING, SERVICE_STOPPED, now);
    // Read again after Begin, so the caller sees stop pending or stopped and not the earlier
    // running state.
    status = s->Status(now);
    return ERROR_SUCCESS;
  });
  // The status is reported with the refusals that come from the service's state.
  if (e == ERROR_SUCCESS || e == ERROR_INVALID_SERVICE_CONTROL ||
      e == ERROR_SERVICE_CANNOT_ACCEPT_CTRL || e == ERROR_SERVICE_NOT_ACTIVE)
    *lpServiceStatus = status;
  if (e) return Fail(e);
  return TRUE;
}

BOOL WINAPI QueryServiceStatus(SC_HANDLE hService, LPSERVICE_STATUS lpServiceStatus) {
  if (platform::TakeFault("QueryServiceStatus")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_QUERY_STATUS, &object)) return Fail(e);
  if (!lpServiceStatus) return Fail(ERROR_INVALID_PARAMETER);
  Store& store = *object.store;
  SERVICE_STATUS status{};
  // A query computes the state for the current time and does not settle the stored record, so a
  // read is enough. The result goes into a local first, which leaves the caller's structure
  // untouched on failure.
  const DWORD e = store.Read([&]() -> DWORD {
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    status = s->Status(Now());
    return ERROR_SUCCESS;
  });
  if (e) return Fail(e);
  *lpServiceStatus = status;
  return TRUE;
}

}  // extern "C"
