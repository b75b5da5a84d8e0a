// Device operations over SetupAPI, the configuration manager and the driver update, every
// entry point looked up by name so that a system without them still runs the uninstaller.
#include "engine/foundation/device.h"

#include <cfgmgr32.h>

#include <cstring>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/entry_point.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/inf_file.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"

namespace {

using GetDevNodeStatusFn = CONFIGRET(WINAPI*)(PULONG, PULONG, DEVINST, ULONG);
using UpdateDriverFn = BOOL(WINAPI*)(HWND, LPCSTR, LPCSTR, DWORD, PBOOL);
using UninstallOemInfFn = BOOL(WINAPI*)(PCSTR, DWORD, PVOID);

}  // namespace

Device::Device() {
  loadSetupApi();
}

Device::~Device() {
  if (setup_api != nullptr) FreeLibrary(setup_api);
}

void Device::loadSetupApi() {
  setup_api = LoadLibraryA("SetupApi.dll");
  if (setup_api == nullptr) {
    GetDebugLog() << "Device::ctor: Could not load SetupApi.dll!" << std::endl;
    setup_api_loaded = false;
    return;
  }
  bool& ok = setup_api_loaded;
  LookUpEntryPoint(setup_api, "SetupDiEnumDeviceInfo", enum_device_info,
                   "Device::ctor: no SetupDiEnumDeviceInfo function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiGetINFClassA", get_inf_class,
                   "Device::ctor: no SetupDiGetINFClassA function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiGetClassDevsA", get_class_devs,
                   "Device::ctor: no SetupDiGetClassDevsA function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiDestroyDeviceInfoList", destroy_device_info_list,
                   "Device::ctor: no SetupDiDestroyDeviceInfoListA function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiCallClassInstaller", call_class_installer,
                   "Device::ctor: no SetupDiCallClassInstallerA function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiGetDeviceRegistryPropertyA", get_device_registry_property,
                   "Device::ctor: no SetupDiGetDeviceRegistryPropertyA function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiCreateDeviceInfoA", create_device_info,
                   "Device::ctor: no SetupDiCreateDeviceInfoW function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiCreateDeviceInfoList", create_device_info_list,
                   "Device::ctor: no SetupDiCreateDeviceInfoList function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiSetDeviceRegistryPropertyA", set_device_registry_property,
                   "Device::ctor: no SetupDiSetDeviceRegistryProperty function!", ok);
  LookUpEntryPoint(setup_api, "SetupOpenInfFileA", open_inf_file,
                   "Device::ctor: no SetupOpenInfFile function!", ok);
  LookUpEntryPoint(setup_api, "SetupCloseInfFile", close_inf_file,
                   "Device::ctor: no SetupCloseInfFile function!", ok);
  LookUpEntryPoint(setup_api, "SetupDiOpenDevRegKey", open_dev_reg_key,
                   "Device::ctor: no SetupDiOpenDevRegKey function!", ok);
}

BYTE* Device::getRegistryProperty(HDEVINFO set, PSP_DEVINFO_DATA device, DWORD property,
                                  DWORD& size) {
  size = 0;
  if (get_device_registry_property == nullptr) return nullptr;
  BYTE* buffer = nullptr;
  DWORD have = 0;
  DWORD needed = 0;
  DWORD type = 0;
  BOOL ok = get_device_registry_property(set, device, property, &type, nullptr, 0, &needed);
  while (!ok && needed > have) {
    delete[] buffer;
    buffer = new BYTE[needed];
    have = needed;
    ok = get_device_registry_property(set, device, property, &type, buffer, have, &needed);
  }
  if (!ok || buffer == nullptr) {
    delete[] buffer;
    return nullptr;
  }
  size = have;
  return buffer;
}

bool Device::hasStringInList(HDEVINFO set, PSP_DEVINFO_DATA device, DWORD property,
                             const CStdString& text) {
  DWORD size = 0;
  BYTE* data = getRegistryProperty(set, device, property, size);
  if (data == nullptr) return false;
  bool found = false;
  const char* at = reinterpret_cast<const char*>(data);
  const char* end = at + size;
  while (at < end && *at != '\0') {
    const size_t length = strnlen(at, static_cast<size_t>(end - at));
    if (CStdString(at, length).EqualsNoCase(text.c_str())) {
      found = true;
      break;
    }
    at += length + 1;
  }
  delete[] data;
  return found;
}

bool Device::hasHardwareId(HDEVINFO set, PSP_DEVINFO_DATA device, const CStdString& id) {
  return hasStringInList(set, device, SPDRP_HARDWAREID, id);
}

bool Device::hasDescription(HDEVINFO set, PSP_DEVINFO_DATA device, const CStdString& text) {
  return hasStringInList(set, device, SPDRP_DEVICEDESC, text);
}

bool Device::isDevNodeReadable(PSP_DEVINFO_DATA device) {
  HMODULE cfgmgr = LoadLibraryA("cfgmgr32.dll");
  if (cfgmgr == nullptr) return false;
  auto status_of =
      reinterpret_cast<GetDevNodeStatusFn>(GetProcAddress(cfgmgr, "CM_Get_DevNode_Status"));
  ULONG status = 0, problem = 0;
  const bool readable =
      status_of != nullptr && status_of(&status, &problem, device->DevInst, 0) == CR_SUCCESS;
  FreeLibrary(cfgmgr);
  return readable;
}

CStdString Device::readPortName(HDEVINFO set, PSP_DEVINFO_DATA device) {
  if (open_dev_reg_key == nullptr) return CStdString();
  HKEY key = open_dev_reg_key(set, device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  if (key == INVALID_HANDLE_VALUE || key == nullptr) return CStdString();
  char buffer[260] = {};
  DWORD size = sizeof(buffer) - 1;
  DWORD type = 0;
  CStdString port;
  if (RegQueryValueExA(key, "PortName", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
      ERROR_SUCCESS)
    port = CStdString(buffer, strnlen(buffer, size));
  RegCloseKey(key);
  return port;
}

bool Device::readInfClass(const char* inf, GUID& guid, CStdString& name) {
  if (get_inf_class == nullptr || inf == nullptr || *inf == '\0') return false;
  DWORD needed = 0;
  get_inf_class(inf, &guid, nullptr, 0, &needed);
  if (needed == 0) return false;
  std::vector<char> buffer(needed + 1, '\0');
  if (!get_inf_class(inf, &guid, buffer.data(), needed, &needed)) return false;
  name = buffer.data();
  return true;
}

void Device::enumerateDevices(int code, const CStdString& text, int flags, const char* inf,
                              bool* found, CStdString* result) {
  if (found) *found = false;
  if (!setup_api_loaded) return;  // the walk needs every entry point

  GUID guid{};
  CStdString class_name;
  const bool have_class = inf != nullptr && readInfClass(inf, guid, class_name);
  DWORD set_flags = (flags & kPresentOnly) ? DIGCF_PRESENT : 0;
  if (!have_class) set_flags |= DIGCF_ALLCLASSES;
  HDEVINFO set = get_class_devs(have_class ? &guid : nullptr, nullptr, nullptr, set_flags);
  if (set == INVALID_HANDLE_VALUE || set == nullptr) return;

  CStdString joined;
  bool stop = false;
  for (DWORD index = 0; !stop; ++index) {
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    if (!enum_device_info(set, index, &device)) break;

    DWORD size = 0;
    BYTE* enumerator = getRegistryProperty(set, &device, SPDRP_ENUMERATOR_NAME, size);
    const bool is_root =
        enumerator != nullptr && CStdString(reinterpret_cast<char*>(enumerator),
                                            strnlen(reinterpret_cast<char*>(enumerator), size))
                                     .EqualsNoCase("ROOT");
    delete[] enumerator;
    if (is_root && !(flags & kIncludeRoot)) continue;

    switch (code) {
      case kRemoveUnknown: {
        BYTE* cls = getRegistryProperty(set, &device, SPDRP_CLASS, size);
        const bool unknown =
            cls != nullptr &&
            CStdString(reinterpret_cast<char*>(cls), strnlen(reinterpret_cast<char*>(cls), size))
                .EqualsNoCase("UNKNOWN");
        delete[] cls;
        if (unknown && hasHardwareId(set, &device, text))
          call_class_installer(DIF_REMOVE, set, &device);
        break;
      }
      case kRemoveRoot:
        if (is_root && hasHardwareId(set, &device, text)) {
          if (call_class_installer(DIF_REMOVE, set, &device))
            stop = true;
          else
            GetDebugLog() << "Failed to remove root device" << std::endl;
        }
        break;
      case kRemoveAll:
        if (hasHardwareId(set, &device, text)) {
          if (call_class_installer(DIF_REMOVE, set, &device))
            GetDebugLog() << "Device was removed successfully: " << text << std::endl;
          else
            GetDebugLog() << "Failed to remove device " << text << std::endl;
        }
        break;
      case kFindById:
      case kFindByDescription: {
        const bool match = code == kFindById ? hasHardwareId(set, &device, text)
                                             : hasDescription(set, &device, text);
        if (match && isDevNodeReadable(&device)) {
          if (found) *found = true;
          stop = true;
        }
        break;
      }
      case kPortName:
        if (hasHardwareId(set, &device, text)) {
          if (result) *result = readPortName(set, &device);
          stop = true;
        }
        break;
      case kAllPortNames:
        if (hasHardwareId(set, &device, text)) {
          const CStdString port = readPortName(set, &device);
          if (!port.IsEmpty()) {
            if (!joined.IsEmpty()) joined += "|";
            joined += port;
          }
        }
        break;
      default:
        stop = true;
        break;
    }
  }
  destroy_device_info_list(set);
  if (code == kAllPortNames && result) *result = joined;
}

bool Device::isPresent(bool include_root, const CStdString& id) {
  bool found = false;
  enumerateDevices(kFindById, id.IsEmpty() ? hardware_id : id,
                   include_root ? (kPresentOnly | kIncludeRoot) : kPresentOnly, nullptr, &found);
  return found;
}

bool Device::removeUnknownDevices(bool include_root, const CStdString& id) {
  enumerateDevices(kRemoveUnknown, id.IsEmpty() ? hardware_id : id,
                   include_root ? (kPresentOnly | kIncludeRoot) : kPresentOnly, nullptr);
  return true;
}

bool Device::removeRootDevices(const CStdString& id) {
  enumerateDevices(kRemoveRoot, id.IsEmpty() ? hardware_id : id, kPresentOnly | kIncludeRoot,
                   nullptr);
  return true;
}

bool Device::isConnected(unsigned number) {
  IniFile ini(CStdString("..\\config\\product.ini"));
  CStdString key;
  key.Format("Device%u", number);
  const CStdString value = ini.GetValue("Devices", key);
  if (value.IsEmpty()) return false;
  StringTokenizer pieces(value.c_str(), ',');
  CStdString id;
  pieces.NextToken(id);
  if (id.IsEmpty()) return false;
  bool found = false;
  enumerateDevices(kFindById, id, kPresentOnly, nullptr, &found);
  return found;
}

bool Device::createRootDevice() {
  if (!setup_api_loaded) return false;
  if (isPresent(true)) return true;
  GUID guid{};
  CStdString class_name;
  if (!readInfClass(inf_path.c_str(), guid, class_name)) return false;
  HDEVINFO set = create_device_info_list(&guid, nullptr);
  if (set == INVALID_HANDLE_VALUE || set == nullptr) return false;
  bool ok = false;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof(device);
  if (create_device_info(set, class_name.c_str(), &guid, nullptr, nullptr, DICD_GENERATE_ID,
                         &device)) {
    const DWORD config = CONFIGFLAG_MANUAL_INSTALL;
    set_device_registry_property(set, &device, SPDRP_CONFIGFLAGS,
                                 reinterpret_cast<const BYTE*>(&config), sizeof(config));
    std::vector<BYTE> ids(hardware_id.begin(), hardware_id.end());
    ids.push_back(0);
    ids.push_back(0);
    if (set_device_registry_property(set, &device, SPDRP_HARDWAREID, ids.data(),
                                     static_cast<DWORD>(ids.size()))) {
      if (call_class_installer(DIF_REGISTERDEVICE, set, &device))
        ok = true;
      else
        GetDebugLog() << "Failed to create root device for " << hardware_id << std::endl;
    }
  }
  destroy_device_info_list(set);
  return ok;
}

bool Device::updatePnP(BOOL* reboot, HWND window) {
  HMODULE newdev = LoadLibraryA("newdev.dll");
  if (newdev == nullptr) return false;
  auto update = reinterpret_cast<UpdateDriverFn>(
      GetProcAddress(newdev, "UpdateDriverForPlugAndPlayDevicesA"));
  if (update == nullptr) {
    FreeLibrary(newdev);
    return false;
  }
  const CStdString& inf = driver_inf_path.IsEmpty() ? inf_path : driver_inf_path;
  bool result = true;
  if (!update(window, hardware_id.c_str(), inf.c_str(), 0, reboot)) {
    const DWORD error = GetLastError();
    if (error == ERROR_UNKNOWN_PORT) {
      GetDebugLog() << "UpdatePnP returned code " << error << ". Ingnore it." << std::endl;
    } else if (error == ERROR_CANCELLED) {
      GetDebugLog() << "User has cancelled the UpdatePnP and uninstaller will be launched. "
                    << std::endl;
      result = false;
    } else {
      GetDebugLog() << "UpdatePnP failed with error " << error << ". Installation will continue."
                    << std::endl;
    }
  }
  FreeLibrary(newdev);
  return result;
}

bool Device::install() {
  if (!setup_api_loaded) {
    GetDebugLog() << "Device::install: SetupAPI library was not loaded. Stop." << std::endl;
    return false;
  }
  removeUnknownDevices(true, hardware_id);
  if (inf_path.IsEmpty()) {
    GetDebugLog() << "Device::install: No inf for this device. Stop." << std::endl;
    return true;
  }
  if (!createRootDevice()) return false;
  BOOL reboot = FALSE;
  const bool result = updatePnP(&reboot, nullptr);
  removeRootDevices(hardware_id);
  if (reboot) rebootRequired = true;
  return result;
}

CStdString Device::findOemInf() {
  if (hardware_id.IsEmpty()) return CStdString();
  PathObject pattern = GetSystemPath(SystemPath::kInfDir, true);
  pattern.SetFileName("oem*.inf");
  for (DirectoryIterator it(pattern); it.valid; it.Next()) {
    if (it.IsDots() || it.IsDirectory()) continue;
    const CStdString path = it.GetPath().GetFullPath();
    InfFile inf(path);
    if (!inf.GetModelsSection(hardware_id).IsEmpty()) return path;
  }
  return CStdString();
}

bool Device::uninstall() {
  const CStdString oem = findOemInf();
  enumerateDevices(kRemoveAll, hardware_id, kIncludeRoot, nullptr);
  if (oem.IsEmpty()) return false;

  if (OSInfo().IsVista()) {
    const CStdString name = PathObject(oem).GetFileName();
    HMODULE setupapi = LoadLibraryA("setupapi.dll");
    if (setupapi == nullptr) {
      GetDebugLog() << "SetupUninstallOEMInf:Failed to open setupapi.dll" << std::endl;
      return false;
    }
    auto uninstall_oem =
        reinterpret_cast<UninstallOemInfFn>(GetProcAddress(setupapi, "SetupUninstallOEMInfA"));
    if (uninstall_oem == nullptr) {
      GetDebugLog() << "Failed to load SetupUninstallOEMInf" << std::endl;
    } else if (uninstall_oem(name.c_str(), SUOI_FORCEDELETE, nullptr)) {
      GetDebugLog() << "OEM inf was removed: " << name << std::endl;
    } else {
      GetDebugLog() << "Failed to remove OEM inf: " << name << std::endl;
    }
    FreeLibrary(setupapi);
  } else {
    CStdString upper = oem;
    upper.MakeUpper();
    FileOp::Remove(PathObject(upper), 0);
    upper.Replace(".INF", ".PNF");
    FileOp::Remove(PathObject(upper), 0);
  }
  return false;
}
