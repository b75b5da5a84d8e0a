// The checks every spooler call begins with, and the machine's environments and folders.
#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/testing/services.h"
#include "platform/text.h"
#include "spooler_internal.h"

namespace platform::spooler {

bool Refused(const char* function) {
  if (TakeFault(function)) return true;
  if (!services::IsRunning("Spooler")) {
    SetLastError(RPC_S_SERVER_UNAVAILABLE);
    return true;
  }
  return false;
}

bool IsLocalServer(const char* name) {
  if (!name || !*name) return true;
  std::string_view n = name;
  if (n.substr(0, 2) == "\\\\") n.remove_prefix(2);
  return EqualNoCaseAnsi(n, Machine().computer_name);
}

std::string LocalServerName() {
  return "\\\\" + Machine().computer_name;
}

bool IsAdministrator() {
  const MachineInfo& m = Machine();
  if (!m.nt) return true;
  return m.administrator && (m.elevated || !m.IsVistaOrLater());
}

std::string OwnEnvironment() {
  return Machine().is64 ? "Windows x64" : "Windows NT x86";
}

namespace {

struct EnvironmentName {
  const char* name;
  const char* folder;
};
constexpr EnvironmentName kEnvironments[] = {{"Windows x64", "x64"},
                                             {"Windows NT x86", "W32X86"},
                                             {"Windows IA64", "IA64"},
                                             {"Windows 4.0", "WIN40"}};

}  // namespace

std::optional<std::string> Environment(const char* name) {
  if (!name || !*name) return OwnEnvironment();
  for (const EnvironmentName& e : kEnvironments)
    if (EqualNoCaseAnsi(name, e.name)) return std::string(e.name);
  return std::nullopt;
}

std::string DriverDirectory(const std::string& environment) {
  std::string folder = "x64";
  for (const EnvironmentName& e : kEnvironments)
    if (environment == e.name) folder = e.folder;
  return Machine().SystemDir() + "\\spool\\drivers\\" + folder;
}

std::string DriverVersionDirectory(const std::string& environment, DWORD version) {
  return DriverDirectory(environment) + "\\" + std::to_string(version);
}

std::string EnvironmentKey(const std::string& environment) {
  return std::string(kPrintKey) + "\\Environments\\" + environment;
}

}  // namespace platform::spooler
