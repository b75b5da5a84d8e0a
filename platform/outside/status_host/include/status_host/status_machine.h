// What a machine needs for the status window besides Windows: zarnpsw.dll with the utilities
// DLL and the stand-ins it loads in the printer-driver folder (the bitmap DLL in the system
// folder, where the DLL search finds it), the silent wave files of its alerts in the Windows
// folder, the printer model's low-ink thresholds and a printer whose "OriginalFriendlyName"
// leads to its settings key. The status-window host's tests and program put them on a machine.
#pragma once

#include <filesystem>
#include <string>

#include "windows.h"

namespace status_host {

// Where the printer driver, the status window and its DLLs live on the machines.
inline constexpr const char* kDriverFolder = "C:\\WINDOWS\\system32\\spool\\drivers\\x64\\3";
// The model whose thresholds the machine carries, and the printer the scripts name by default.
inline constexpr const char* kModelKey = "SOFTWARE\\Quorvex\\Supplies\\QX-400";
inline constexpr const char* kDefaultPrinter = "Office";
inline constexpr const char* kOriginalName = "Quorvex QX-400 Series";

// The wave files the alert dialogs play by name.
inline constexpr const char* kWaveFiles[] = {"qvx_ntmg.wav", "qvx_prpb.wav", "qvx_cmpb.wav",
                                             "qvx_lpaf.wav", "qvx_lpmf.wav", "qvx_pajm.wav",
                                             "qvx_bllo.wav", "qvx_cllo.wav", "qvx_phlo.wav"};
// Each lasts a tenth of a second but this one, which lasts long enough for a sound asked not to
// cut it off to be seen refused while it plays.
inline constexpr const char* kLongWaveFile = "qvx_phlo.wav";
inline constexpr DWORD kLongWaveMs = 3000;

struct BuiltModules {
  std::filesystem::path status_dll;     // the built zarnpsw
  std::filesystem::path utilities_dll;  // the built zarnutil
  std::filesystem::path outside_dir;    // the built stand-ins ("<name>.so")
};

struct StatusMachineOptions {
  std::string settings = "zarnjswr";   // the settings stand-in installed as zarnjswr.dll
  std::string resources = "zarnpres";  // installed as zarnpres.dll; "" for none
  std::string bitmaps = "zarnpbmp";    // installed as zarnpbmp.dll; "" for none
  // Links instead of copies, for a process that has the two DLLs loaded already: loading them
  // by their Windows names then gives the same copies.
  bool link_own_modules = false;
  bool install_status_dll = true;
};

// The host path of a Windows path of the current machine; empty when it has none.
std::filesystem::path HostPath(const std::string& windows_path);

// Puts everything on the current machine; false, with the reason, when a file cannot be put
// in place.
bool InstallStatusWindow(const BuiltModules& built, const StatusMachineOptions& options,
                         std::string* why);
// One stand-in module, to `windows_path` or, for a bare file name, into the driver folder.
bool InstallStandIn(const BuiltModules& built, const std::string& name,
                    const std::string& windows_path, std::string* why);
// Silent wave files of the alerts' names in the Windows folder (kLongWaveFile the long one).
bool WriteWaveFiles(std::string* why);
// The model's thresholds under HKEY_LOCAL_MACHINE\<kModelKey>.
bool WriteModelThresholds(DWORD low_ink_alert, DWORD low_ink_warning, DWORD low_ink_warning2);
// A printer on the spooler whose printer data names its original friendly name.
bool AddPrinter(const std::string& name, const std::string& original_name);

}  // namespace status_host
