// Puts the assistant's maintenance windows and what they need on the current machine.
#include "maintenance_host/maintenance_machine.h"

#include <fstream>
#include <system_error>

#include "status_host/status_machine.h"

namespace maintenance_host {

namespace {

bool Fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool InstallMaintenance(const MaintenanceMachineOptions& options, std::string* why) {
  status_host::BuiltModules built;
  built.utilities_dll = options.utilities_dll;
  built.outside_dir = options.outside_dir;
  const std::filesystem::path utilities =
      status_host::HostPath(std::string(kDriverFolder) + "\\zarnutil.dll");
  if (utilities.empty()) return Fail(why, "no driver folder on the machine");
  std::error_code ec;
  std::filesystem::create_directories(utilities.parent_path(), ec);
  std::filesystem::remove(utilities, ec);
  if (options.link_utilities)
    std::filesystem::create_symlink(std::filesystem::absolute(options.utilities_dll), utilities,
                                    ec);
  else
    std::filesystem::copy_file(options.utilities_dll, utilities, ec);
  if (ec) return Fail(why, "cannot put the utilities DLL in place: " + ec.message());

  if (!status_host::InstallStandIn(built, options.settings, "zarnjswr.dll", why)) return false;
  if (!status_host::InstallStandIn(built, "zarnures", "zarnures.dll", why)) return false;
  if (!status_host::InstallStandIn(built, "data_recorder", "farrowpt.dll", why)) return false;
  {
    // The recorder's own file, which the recorder opens by name.
    std::ofstream recorder(status_host::HostPath(std::string(kDriverFolder) + "\\zarndrec.dll"),
                           std::ios::binary);
    if (!recorder) return Fail(why, "cannot write the recorder's file");
  }
  // A module of the assistant's name, which the folder rule asks the loaded modules for.
  if (!status_host::InstallStandIn(built, "zarnlbmp_no_chain", kAssistantDll, why)) return false;
  if (!options.resources.empty() &&
      !status_host::InstallStandIn(built, options.resources, "zarnlres.dll", why))
    return false;
  if (!options.bitmaps.empty() &&
      !status_host::InstallStandIn(built, options.bitmaps, "C:\\WINDOWS\\system32\\zarnlbmp.dll",
                                   why))
    return false;
  if (!status_host::AddPrinter(kPrinter, status_host::kOriginalName))
    return Fail(why, "cannot add the printer");
  // The printer's product key, which the assistant's per-printer values go under.
  HKEY product = nullptr;
  if (::RegCreateKeyExA(
          HKEY_LOCAL_MACHINE,
          (std::string("SOFTWARE\\Quorvex\\Printers\\") + status_host::kOriginalName).c_str(), 0,
          nullptr, 0, KEY_ALL_ACCESS, nullptr, &product, nullptr) != ERROR_SUCCESS)
    return Fail(why, "cannot make the printer's product key");
  ::RegCloseKey(product);
  return true;
}

}  // namespace maintenance_host
