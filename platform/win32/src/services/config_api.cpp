// A service's configuration: its description (ChangeServiceConfig2A, QueryServiceConfig2A)
// and what it was created with (QueryServiceConfigA).
#include <cstring>

#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "service_handles.h"
#include "service_store.h"

namespace {

using platform::registry::Store;
using namespace platform::services::detail;
using platform::Fail;

DWORD LoadConfig(const ScObject& object, ServiceConfig* config) {
  Store& store = *object.store;
  return store.Read([&]() -> DWORD {
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    *config = s->config;
    return ERROR_SUCCESS;
  });
}

// Lays strings out after a record, in the caller's buffer.
class Strings {
 public:
  explicit Strings(char* at) : at_(at) {}
  char* Put(const std::string& s) {
    std::memcpy(at_, s.data(), s.size());
    at_[s.size()] = '\0';
    char* start = at_;
    at_ += s.size() + 1;
    return start;
  }

 private:
  char* at_;
};

}  // namespace

extern "C" {

BOOL WINAPI ChangeServiceConfig2A(SC_HANDLE hService, DWORD dwInfoLevel, LPVOID lpInfo) {
  if (platform::TakeFault("ChangeServiceConfig2A")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_CHANGE_CONFIG, &object)) return Fail(e);
  if (dwInfoLevel != SERVICE_CONFIG_DESCRIPTION) return Fail(ERROR_INVALID_LEVEL);
  if (!lpInfo) return Fail(ERROR_INVALID_PARAMETER);
  const char* text = static_cast<const SERVICE_DESCRIPTIONA*>(lpInfo)->lpDescription;
  const std::optional<std::string> description =
      text ? std::optional<std::string>(text) : std::nullopt;
  Store& store = *object.store;
  const DWORD e = store.Write([&]() -> DWORD {
    std::optional<Service> s = LoadService(store, object.service);
    if (!s) return ERROR_SERVICE_DOES_NOT_EXIST;
    if (s->config.marked) return ERROR_SERVICE_MARKED_FOR_DELETE;
    // No text leaves the description as it is; an empty one removes it.
    if (!description) return ERROR_SUCCESS;
    if (description->empty())
      store.DeleteValue(s->key, "Description");
    else
      SetString(store, s->key, "Description", *description);
    return ERROR_SUCCESS;
  });
  if (e) return Fail(e);
  return TRUE;
}

BOOL WINAPI QueryServiceConfig2A(SC_HANDLE hService, DWORD dwInfoLevel, LPBYTE lpBuffer,
                                 DWORD cbBufSize, LPDWORD pcbBytesNeeded) {
  if (platform::TakeFault("QueryServiceConfig2A")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_QUERY_CONFIG, &object)) return Fail(e);
  if (dwInfoLevel != SERVICE_CONFIG_DESCRIPTION) return Fail(ERROR_INVALID_LEVEL);
  if (!pcbBytesNeeded) return Fail(ERROR_INVALID_PARAMETER);
  ServiceConfig config;
  if (DWORD e = LoadConfig(object, &config)) return Fail(e);
  std::size_t needed = sizeof(SERVICE_DESCRIPTIONA);
  if (config.description) needed += config.description->size() + 1;
  *pcbBytesNeeded = static_cast<DWORD>(needed);
  if (needed > cbBufSize || !lpBuffer) return Fail(ERROR_INSUFFICIENT_BUFFER);
  auto* record = reinterpret_cast<SERVICE_DESCRIPTIONA*>(lpBuffer);
  Strings strings(reinterpret_cast<char*>(record + 1));
  record->lpDescription = config.description ? strings.Put(*config.description) : nullptr;
  return TRUE;
}

BOOL WINAPI QueryServiceConfigA(SC_HANDLE hService, LPQUERY_SERVICE_CONFIGA lpServiceConfig,
                                DWORD cbBufSize, LPDWORD pcbBytesNeeded) {
  if (platform::TakeFault("QueryServiceConfigA")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_QUERY_CONFIG, &object)) return Fail(e);
  if (!pcbBytesNeeded) return Fail(ERROR_INVALID_PARAMETER);
  ServiceConfig c;
  if (DWORD e = LoadConfig(object, &c)) return Fail(e);
  // The dependencies as CreateService takes them: services, then groups marked with '+'.
  std::string dependencies;
  for (const std::string& d : c.depends) dependencies += d + std::string(1, '\0');
  for (const std::string& g : c.groups)
    dependencies += std::string(1, SC_GROUP_IDENTIFIERA) + g + std::string(1, '\0');
  const std::size_t needed = sizeof(QUERY_SERVICE_CONFIGA) + c.image.size() + 1 + c.group.size() +
                             1 + dependencies.size() + 1 + c.object_name.size() + 1 +
                             c.display.size() + 1;
  *pcbBytesNeeded = static_cast<DWORD>(needed);
  if (needed > cbBufSize || !lpServiceConfig) return Fail(ERROR_INSUFFICIENT_BUFFER);
  QUERY_SERVICE_CONFIGA& q = *lpServiceConfig;
  q.dwServiceType = c.type;
  q.dwStartType = c.start;
  q.dwErrorControl = c.error_control;
  q.dwTagId = c.tag;
  Strings strings(reinterpret_cast<char*>(lpServiceConfig + 1));
  q.lpBinaryPathName = strings.Put(c.image);
  q.lpLoadOrderGroup = strings.Put(c.group);
  q.lpDependencies = strings.Put(dependencies);  // its own NUL closes the list
  q.lpServiceStartName = strings.Put(c.object_name);
  q.lpDisplayName = strings.Put(c.display);
  return TRUE;
}

}  // extern "C"
