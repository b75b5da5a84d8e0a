#include "engine/actions/scan_action.h"

#include <cstring>
#include <ostream>
#include <vector>

#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/entry_point.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/restart_handling.h"

ScanAction::ScanAction() {
  ActionParams none;
  load(none);
}

ScanAction::ScanAction(ActionParams& params) {
  load(params);
}

void ScanAction::load(ActionParams& params) {
  FitActionParams(params, 1);
  mMode = params[0].EqualsNoCase("UNINSTALL") ? 0 : -1;
  params.clear();
  mReady = true;
  mSetupApi = LoadLibraryA("SetupApi.dll");
  if (mSetupApi == nullptr) {
    mReady = false;
    GetDebugLog() << "ScanAction::ctor: Could not load SetupApi.dll!" << std::endl;
    return;
  }
  LookUpEntryPoint(mSetupApi, "SetupDiEnumDeviceInfo", mEnumDeviceInfo,
                   "ScanAction::ctor: no SetupDiEnumDeviceInfoA function!", mReady);
  LookUpEntryPoint(mSetupApi, "SetupDiGetINFClassA", mGetInfClass,
                   "ScanAction::ctor: no SetupDiGetINFClassA function!", mReady);
  LookUpEntryPoint(mSetupApi, "SetupDiGetClassDevsA", mGetClassDevs,
                   "ScanAction::ctor: no SetupDiGetClassDevsA function!", mReady);
  LookUpEntryPoint(mSetupApi, "SetupDiDestroyDeviceInfoList", mDestroyDeviceInfoList,
                   "ScanAction::ctor: no SetupDiDestroyDeviceInfoListA function!", mReady);
  LookUpEntryPoint(mSetupApi, "SetupDiCallClassInstaller", mCallClassInstaller,
                   "ScanAction::ctor: no SetupDiCallClassInstallerA function!", mReady);
  LookUpEntryPoint(mSetupApi, "SetupDiGetDeviceRegistryPropertyA", mGetDeviceRegistryProperty,
                   "ScanAction::ctor: no SetupDiGetDeviceRegistryPropertyA function!", mReady);
}

ScanAction::~ScanAction() {
  if (mSetupApi != nullptr) FreeLibrary(mSetupApi);
}

bool ScanAction::Perform() {
  if (mMode != 0) {
    GetDebugLog() << "ScanAction::Perform: Unknown action type." << std::endl;
    return false;
  }
  if (!mReady) return false;
  return enumerateDevices(false);
}

bool ScanAction::IsEqual(Action&) {
  return true;
}

bool ScanAction::IsDevicePresent() {
  return mReady && enumerateDevices(true);
}

bool ScanAction::enumerateDevices(bool testing) {
  HDEVINFO devices = mGetClassDevs(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  if (devices == INVALID_HANDLE_VALUE || devices == nullptr) {
    GetDebugLog() << "ScanAction::enumerateDevices: SetupDiGetClassDevs failed." << std::endl;
    return false;
  }
  bool found = false;
  for (DWORD index = 0;; ++index) {
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    if (!mEnumDeviceInfo(devices, index, &device)) break;
    if (testing ? matchesScanner(devices, &device) : uninstallCallback(devices, &device))
      found = true;
  }
  mDestroyDeviceInfoList(devices);
  if (!testing && found && OSInfo().Is9X()) {
    GetDebugLog() << "! Reboot Required: 9X scan install needs reboot. Inside "
                     "ScanAction::enumerateDevices."
                  << std::endl;
    rebootRequired = true;
  }
  return found;
}

bool ScanAction::matchesScanner(HDEVINFO devices, PSP_DEVINFO_DATA device) {
  std::vector<char> ids;
  DWORD needed = 0;
  DWORD type = 0;
  BOOL read =
      mGetDeviceRegistryProperty(devices, device, SPDRP_HARDWAREID, &type, nullptr, 0, &needed);
  while (!read && needed > ids.size()) {
    ids.assign(needed, '\0');
    read = mGetDeviceRegistryProperty(devices, device, SPDRP_HARDWAREID, &type,
                                      reinterpret_cast<PBYTE>(ids.data()),
                                      static_cast<DWORD>(ids.size()), &needed);
  }
  if (!read || ids.empty()) return false;
  // A list of zero-terminated texts ending with an empty one; a list cut short ends there.
  const char* at = ids.data();
  const char* end = at + ids.size();
  while (at < end && *at != '\0') {
    const size_t length = strnlen(at, static_cast<size_t>(end - at));
    if (DriversIni::IsScanner(CStdString(at, length))) return true;
    at += length + 1;
  }
  return false;
}

bool ScanAction::uninstallCallback(HDEVINFO devices, PSP_DEVINFO_DATA device) {
  if (!matchesScanner(devices, device)) return false;
  if (mCallClassInstaller(DIF_REMOVE, devices, device))
    GetDebugLog() << "ScanAction::uninstallCallback: Successfully removed device." << std::endl;
  else
    GetDebugLog() << "ScanAction::uninstallCallback: Failed to remove device." << std::endl;
  return true;
}
