// UpdateDriverForPlugAndPlayDevices: installs an INF's driver on every present device that
// carries a hardware ID. The INF goes into the OEM store; each device gets a driver key below
// Control\Class\{class GUID} and the values its model entry gives.
#include <cstdio>

#include "device_tree.h"
#include "inf_text.h"
#include "newdev.h"
#include "oem_store.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "setupapi.h"

using namespace platform::devices::detail;

namespace {

bool CarriesId(const std::string& id, const std::string& hardware_id) {
  for (const char* value : {"HardwareID", "CompatibleIDs"}) {
    DWORD type = 0;
    std::string bytes;
    if (ReadValue(id, nullptr, value, &type, &bytes) != ERROR_SUCCESS || type != REG_MULTI_SZ)
      continue;
    for (const std::string& one : SplitMultiSz(bytes))
      if (platform::EqualNoCaseAnsi(one, hardware_id)) return true;
  }
  return false;
}

// The driver key of a class: the device's own when it has one, else the next free number.
std::string DriverKeyFor(const std::string& id, const std::string& class_guid) {
  const std::string current = ReadString(id, "Driver");
  if (!current.empty() &&
      platform::EqualNoCaseAnsi(current.substr(0, class_guid.size()), class_guid))
    return current;
  const std::string base = std::string(kClassKey) + "\\" + class_guid;
  for (int n = 0; n < 10000; ++n) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", n);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (base + "\\" + number).c_str(), 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
      RegCloseKey(key);
      continue;
    }
    return class_guid + "\\" + number;
  }
  return "";
}

LONG SetSz(HKEY key, const char* name, const std::string& text) {
  return platform::registry::SetValueBytes(key, name, REG_SZ, SzBytes(text));
}

}  // namespace

extern "C" {

BOOL WINAPI UpdateDriverForPlugAndPlayDevicesA(HWND hwndParent, LPCSTR HardwareId,
                                               LPCSTR FullInfPath, DWORD InstallFlags,
                                               PBOOL bRebootRequired) {
  (void)hwndParent;
  if (platform::TakeFault("UpdateDriverForPlugAndPlayDevicesA")) return FALSE;
  auto fail = [](DWORD error) {
    SetLastError(error);
    return FALSE;
  };
  if (bRebootRequired) *bRebootRequired = FALSE;
  if (InstallFlags & ~INSTALLFLAG_BITS) return fail(ERROR_INVALID_FLAGS);
  if (!HardwareId || !*HardwareId || !FullInfPath || !*FullInfPath)
    return fail(ERROR_INVALID_PARAMETER);
  if (!MayChangeDevices()) return fail(ERROR_ACCESS_DENIED);

  platform::setup::InfText inf;
  if (DWORD e = inf.Load(FullInfPath)) return fail(e);
  std::string class_guid = inf.Value("Version", "ClassGUID").value_or("");
  std::string class_name = inf.Value("Version", "Class").value_or("");
  if (class_guid.empty()) class_guid = platform::devices::ClassGuidOf(class_name);
  if (class_name.empty()) class_name = platform::devices::ClassNameOf(class_guid);
  GUID guid;
  if (!ParseGuid(class_guid, &guid) || class_name.empty()) return fail(ERROR_INVALID_CLASS);
  class_guid = FormatGuid(guid);

  std::vector<std::string> targets;
  for (const std::string& id : AllInstanceIds())
    if (IsPresent(id) && CarriesId(id, HardwareId)) targets.push_back(id);
  if (targets.empty()) return fail(ERROR_NO_SUCH_DEVINST);
  std::optional<platform::setup::InfModel> model = inf.FindModel(HardwareId);
  if (!model) return fail(ERROR_NO_COMPAT_DRIVERS);

  platform::setup::StorePlan plan;
  if (DWORD e = platform::setup::PlanStoreCopy(inf.full_path(), &plan)) return fail(e);
  const std::string oem_name = plan.destination.substr(plan.destination.find_last_of('\\') + 1);

  // Without INSTALLFLAG_FORCE a driver is not put over the same driver again.
  if (!(InstallFlags & INSTALLFLAG_FORCE) && plan.duplicate) {
    bool all_current = true;
    for (const std::string& id : targets) {
      HKEY key = nullptr;
      const std::string driver = ReadString(id, "Driver");
      bool current = false;
      if (!driver.empty() &&
          RegOpenKeyExA(HKEY_LOCAL_MACHINE, (std::string(kClassKey) + "\\" + driver).c_str(), 0,
                        KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD type = 0;
        std::string bytes;
        current = platform::registry::GetValueBytes(key, "InfPath", &type, &bytes) == 0 &&
                  platform::EqualNoCaseAnsi(bytes.substr(0, bytes.find('\0')), oem_name);
        RegCloseKey(key);
      }
      all_current = all_current && current;
    }
    if (all_current) return fail(ERROR_NO_MORE_ITEMS);
  }
  if (!plan.duplicate) {
    const std::string folder = inf.full_path().substr(0, inf.full_path().find_last_of('\\'));
    if (DWORD e = platform::setup::CommitStoreCopy(inf.full_path(), folder, plan)) return fail(e);
  }

  const std::string provider = inf.Value("Version", "Provider").value_or("");
  const std::string driver_ver = inf.Value("Version", "DriverVer").value_or("");
  for (const std::string& id : targets) {
    const std::string driver = DriverKeyFor(id, class_guid);
    if (driver.empty()) return fail(ERROR_NOT_ENOUGH_MEMORY);
    HKEY key = nullptr;
    if (LONG e =
            RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kClassKey) + "\\" + driver).c_str(), 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr))
      return fail(static_cast<DWORD>(e));
    SetSz(key, "InfPath", oem_name);
    SetSz(key, "InfSection", model->install_section);
    SetSz(key, "MatchingDeviceId", platform::UpperAnsi(model->matched_id));
    SetSz(key, "DriverDesc", model->description);
    if (!provider.empty()) SetSz(key, "ProviderName", provider);
    if (!driver_ver.empty()) SetSz(key, "DriverVersion", driver_ver);
    RegCloseKey(key);
    // The class key names its class.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kClassKey) + "\\" + class_guid).c_str(), 0,
                        nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      DWORD type = 0;
      std::string bytes;
      if (platform::registry::GetValueBytes(key, "Class", &type, &bytes) != ERROR_SUCCESS)
        SetSz(key, "Class", class_name);
      RegCloseKey(key);
    }
    LONG e = WriteValue(id, nullptr, "Driver", REG_SZ, SzBytes(driver));
    if (!e) e = WriteValue(id, nullptr, "Class", REG_SZ, SzBytes(class_name));
    if (!e) e = WriteValue(id, nullptr, "ClassGUID", REG_SZ, SzBytes(class_guid));
    if (!e && !model->description.empty())
      e = WriteValue(id, nullptr, "DeviceDesc", REG_SZ, SzBytes(model->description));
    if (!e && !model->manufacturer.empty())
      e = WriteValue(id, nullptr, "Mfg", REG_SZ, SzBytes(model->manufacturer));
    const DWORD no_flags = 0;
    if (!e)
      e = WriteValue(id, nullptr, "ConfigFlags", REG_DWORD,
                     std::string(reinterpret_cast<const char*>(&no_flags), 4));
    if (e) return fail(static_cast<DWORD>(e));
    ClearNodeState(id);
  }
  if (bRebootRequired && DriverUpdateNeedsRestart()) *bRebootRequired = TRUE;
  SetLastError(NO_ERROR);
  return TRUE;
}

}  // extern "C"
