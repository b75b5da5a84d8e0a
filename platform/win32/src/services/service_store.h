// A service as the registry holds it: its configuration under
// SYSTEM\CurrentControlSet\Services\<name>, and its running state and behaviour in the key's
// "QvxState" subkey. Every function here runs inside one of the store's transactions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/internal/registry_store.h"
#include "platform/testing/services.h"
#include "winreg.h"
#include "winsvc.h"

namespace platform::services::detail {

inline constexpr const char* kServicesPath = "SYSTEM\\CurrentControlSet\\Services";
inline constexpr const char* kStateKey = "QvxState";

// Names and texts are ANSI, as the A functions take them.
struct ServiceConfig {
  std::string name;  // the key's name as first written
  DWORD type = SERVICE_WIN32_OWN_PROCESS;
  DWORD start = SERVICE_DEMAND_START;
  DWORD error_control = SERVICE_ERROR_NORMAL;
  DWORD tag = 0;
  std::string image;
  std::string display;  // the name when the key has no "DisplayName"
  std::string group;
  std::string object_name;
  std::vector<std::string> depends;  // "DependOnService"
  std::vector<std::string> groups;   // "DependOnGroup"
  std::optional<std::string> description;
  bool marked = false;  // "DeleteFlag": deleted, waiting for its handles and its stop
};

// The state as last written, from which the state now follows on the clock.
struct ServiceRuntime {
  DWORD state = SERVICE_STOPPED;
  std::int64_t since = 0;  // machine time (ms since 1970) of the last change
  DWORD exit_code = ERROR_SERVICE_NEVER_STARTED;
};

struct Service {
  std::int64_t key = 0;
  ServiceConfig config;
  ServiceRuntime runtime;
  ServiceBehaviour behaviour;

  // The status at machine time `now`: a pending state ends once its time has passed.
  SERVICE_STATUS Status(std::int64_t now) const;
  DWORD State(std::int64_t now) const { return Status(now).dwCurrentState; }
};

// The Services key; 0 when the registry has none.
std::int64_t FindServicesKey(registry::Store& store);
// The Services key, made when missing (write transactions only).
std::int64_t EnsureServicesKey(registry::Store& store);

// The service of that name (any case), or nullopt.
std::optional<Service> LoadService(registry::Store& store, const std::string& name);
// Every service, in the order the registry lists the keys.
std::vector<Service> LoadAllServices(registry::Store& store);

// Writes a new state, stamped with `now`.
void WriteRuntime(registry::Store& store, std::int64_t key, const ServiceRuntime& runtime);
// Writes the state the clock has reached, when it differs from the one written, so that a
// later change of behaviour does not move a service back into a state it has left.
void Settle(registry::Store& store, Service& service, std::int64_t now);
void WriteBehaviour(registry::Store& store, std::int64_t key, const ServiceBehaviour& behaviour);

// Value helpers: strings are stored with their NUL, multi-strings with the closing empty one.
void SetDword(registry::Store& store, std::int64_t key, const std::string& name, DWORD value);
void SetString(registry::Store& store, std::int64_t key, const std::string& name,
               const std::string& value, DWORD type = REG_SZ);
void SetMultiString(registry::Store& store, std::int64_t key, const std::string& name,
                    const std::vector<std::string>& values);

// Splits a double-NUL-terminated list; null gives an empty list.
std::vector<std::string> SplitMultiString(const char* list);

// True for a name that appears in `names` (without case).
bool ContainsName(const std::vector<std::string>& names, const std::string& name);

// Machine time now, in ms since 1970, on the machine's clock.
std::int64_t Now();

// Full rights for an administrator; a user's token lacks them (and so does a Vista
// administrator's filtered token).
bool IsAdministrator();

}  // namespace platform::services::detail
