// EnumDependentServicesA: the services that depend on one, found from the "DependOnService"
// values of the others, deepest first, so that stopping them in the order given is safe.
#include <cstring>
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

// Every service that depends on `name`, directly or through others, each after all the
// services that depend on it (the reverse of the order they would be started in).
void CollectDependents(const std::vector<Service>& all, const std::string& name,
                       std::set<std::string>& seen, std::vector<const Service*>& out) {
  for (const Service& s : all) {
    if (!ContainsName(s.config.depends, name)) continue;
    if (!seen.insert(platform::UpperAnsi(s.config.name)).second) continue;
    CollectDependents(all, s.config.name, seen, out);
    out.push_back(&s);
  }
}

}  // namespace

extern "C" {

BOOL WINAPI EnumDependentServicesA(SC_HANDLE hService, DWORD dwServiceState,
                                   LPENUM_SERVICE_STATUSA lpServices, DWORD cbBufSize,
                                   LPDWORD pcbBytesNeeded, LPDWORD lpServicesReturned) {
  if (platform::TakeFault("EnumDependentServicesA")) return FALSE;
  ScObject object;
  if (DWORD e = ServiceHandle(hService, SERVICE_ENUMERATE_DEPENDENTS, &object)) return Fail(e);
  if (dwServiceState < SERVICE_ACTIVE || dwServiceState > SERVICE_STATE_ALL || !pcbBytesNeeded ||
      !lpServicesReturned)
    return Fail(ERROR_INVALID_PARAMETER);

  struct Entry {
    std::string name, display;
    SERVICE_STATUS status;
  };
  std::vector<Entry> entries;
  Store& store = *object.store;
  const DWORD e = store.Read([&]() -> DWORD {
    entries.clear();
    const std::int64_t now = Now();
    if (!LoadService(store, object.service)) return ERROR_SERVICE_DOES_NOT_EXIST;
    const std::vector<Service> all = LoadAllServices(store);
    std::set<std::string> seen{platform::UpperAnsi(object.service)};
    std::vector<const Service*> dependents;
    CollectDependents(all, object.service, seen, dependents);
    for (const Service* d : dependents) {
      const SERVICE_STATUS st = d->Status(now);
      const bool active = st.dwCurrentState != SERVICE_STOPPED;
      if (!(dwServiceState & (active ? SERVICE_ACTIVE : SERVICE_INACTIVE))) continue;
      entries.push_back({d->config.name, d->config.display, st});
    }
    return ERROR_SUCCESS;
  });
  if (e) return Fail(e);

  // The records first, then their strings.
  std::size_t needed = entries.size() * sizeof(ENUM_SERVICE_STATUSA);
  for (const Entry& entry : entries) needed += entry.name.size() + 1 + entry.display.size() + 1;
  *lpServicesReturned = 0;
  *pcbBytesNeeded = static_cast<DWORD>(needed);
  if (needed > cbBufSize || (needed && !lpServices)) return Fail(ERROR_MORE_DATA);

  char* text = reinterpret_cast<char*>(lpServices) + entries.size() * sizeof(ENUM_SERVICE_STATUSA);
  auto place = [&text](const std::string& s) {
    std::memcpy(text, s.c_str(), s.size() + 1);
    char* at = text;
    text += s.size() + 1;
    return at;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    lpServices[i].lpServiceName = place(entries[i].name);
    lpServices[i].lpDisplayName = place(entries[i].display);
    lpServices[i].ServiceStatus = entries[i].status;
  }
  *lpServicesReturned = static_cast<DWORD>(entries.size());
  return TRUE;
}

}  // extern "C"
