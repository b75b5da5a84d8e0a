// What a machine needs for the assistant's maintenance windows besides Windows: the utilities
// DLL and the stand-ins it loads in the printer-driver folder (the settings, the utilities'
// resources, the usage recorder), the assistant's resource DLL beside a module named as the
// assistant (so that the folder rule of the help and the resources finds it), the bitmap DLL in
// the system folder, where the DLL search finds it, and the printer "Office".
#pragma once

#include <filesystem>
#include <string>

namespace maintenance_host {

inline constexpr const char* kDriverFolder = "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3";
inline constexpr const char* kPrinter = "Office";
inline constexpr const char* kAssistantDll = "zarnlpa.dll";

struct MaintenanceMachineOptions {
  std::filesystem::path utilities_dll;  // the built zarnutil
  std::filesystem::path outside_dir;    // the built stand-ins ("<name>.so")
  std::string settings = "zarnjswr";    // installed as zarnjswr.dll
  std::string resources = "zarnlres";   // installed as zarnlres.dll; "" for none
  std::string bitmaps = "zarnlbmp";     // installed as zarnlbmp.dll; "" for none
  // A link to the utilities DLL instead of a copy, for a process that has it loaded already.
  bool link_utilities = true;
};

// Puts everything on the current machine; false, with the reason, when a file cannot be put in
// place.
bool InstallMaintenance(const MaintenanceMachineOptions& options, std::string* why);

}  // namespace maintenance_host
