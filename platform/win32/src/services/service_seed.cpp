// The services a new machine of the NT family has: the RPC service, the print spooler that
// depends on it, and the fax service that depends on both (not started), seeded into each new
// registry from the layer's start-up.
#include "platform/internal/layer_start.h"
#include "service_store.h"

namespace platform::services {
namespace {

struct Seed {
  const char* name;
  const char* display;
  const char* image;
  DWORD type;
  DWORD start;
  const char* group;
  const char* account;
  std::vector<std::string> depends;
  const char* description;
};

// Runs inside the registry's seeding transaction.
void SeedServices(registry::Store& store, const MachineInfo& info) {
  if (!info.nt) return;
  const Seed seeds[] = {
      {"RpcSs",
       "Remote Procedure Call (RPC)",
       "%SystemRoot%\\system32\\svchost -k rpcss",
       SERVICE_WIN32_SHARE_PROCESS,
       SERVICE_AUTO_START,
       "COM Infrastructure",
       "NT AUTHORITY\\NetworkService",
       {},
       "Provides the endpoint mapper and other miscellaneous RPC services."},
      {"Spooler",
       "Print Spooler",
       "%SystemRoot%\\system32\\spoolsv.exe",
       SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS,
       SERVICE_AUTO_START,
       "SpoolerGroup",
       "LocalSystem",
       {"RPCSS"},
       "Loads files to memory for later printing."},
      {"Fax",
       "Fax",
       "%SystemRoot%\\system32\\fxssvc.exe",
       SERVICE_WIN32_OWN_PROCESS,
       SERVICE_DEMAND_START,
       nullptr,
       "LocalSystem",
       {"RpcSs", "Spooler"},
       "Enables you to send and receive faxes, utilizing fax resources available on this "
       "computer or on the network."},
  };
  const std::int64_t services = detail::EnsureServicesKey(store);
  for (const Seed& s : seeds) {
    const std::int64_t key = store.EnsurePath(services, s.name);
    detail::SetDword(store, key, "Type", s.type);
    detail::SetDword(store, key, "Start", s.start);
    detail::SetDword(store, key, "ErrorControl", SERVICE_ERROR_NORMAL);
    detail::SetString(store, key, "ImagePath", s.image, REG_EXPAND_SZ);
    detail::SetString(store, key, "DisplayName", s.display);
    if (s.group) detail::SetString(store, key, "Group", s.group);
    detail::SetString(store, key, "ObjectName", s.account);
    if (!s.depends.empty()) detail::SetMultiString(store, key, "DependOnService", s.depends);
    detail::SetString(store, key, "Description", s.description);
  }
}

}  // namespace

void Start() {
  registry::OnNewDatabase(&SeedServices);
}

}  // namespace platform::services
