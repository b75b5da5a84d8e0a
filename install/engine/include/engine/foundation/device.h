// Plug-and-play work for one device known by a hardware ID: is it connected, pre-installing its
// driver through a temporary root-enumerated device, and removing it with its OEM INF. SetupAPI
// is looked up by name when the object is built.
#pragma once

#include <windows.h>
#include <setupapi.h>

#include "engine/foundation/std_string.h"

class Device {
 public:
  // Enumeration flags.
  enum { kPresentOnly = 1, kIncludeRoot = 2 };
  // Operations of enumerateDevices.
  enum {
    kRemoveUnknown = 1,
    kRemoveRoot = 2,
    kRemoveAll = 3,
    kFindById = 4,
    kFindByDescription = 5,
    kNone = 6,
    kPortName = 7,
    kAllPortNames = 8
  };

  Device();
  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  virtual bool install();
  // Removes the devices with the ID and the OEM INF that names it; false in every case.
  virtual bool uninstall();

  void loadSetupApi();
  // A new buffer (delete[]) holding the property, with its size; none with size 0.
  BYTE* getRegistryProperty(HDEVINFO set, PSP_DEVINFO_DATA device, DWORD property, DWORD& size);
  bool hasHardwareId(HDEVINFO set, PSP_DEVINFO_DATA device, const CStdString& id);
  bool hasDescription(HDEVINFO set, PSP_DEVINFO_DATA device, const CStdString& text);
  // Walks the devices; `found` reports codes 4 and 5, `result` codes 7 and 8.
  void enumerateDevices(int code, const CStdString& text, int flags, const char* inf,
                        bool* found = nullptr, CStdString* result = nullptr);
  bool isPresent(bool include_root, const CStdString& id = CStdString());
  bool removeUnknownDevices(bool include_root, const CStdString& id = CStdString());
  bool removeRootDevices(const CStdString& id = CStdString());
  // [Devices] Device<number> of ..\config\product.ini, its first comma-separated piece.
  bool isConnected(unsigned number);
  bool createRootDevice();
  bool updatePnP(BOOL* reboot, HWND window);
  CStdString findOemInf();

  CStdString inf_path;
  bool setup_api_loaded = true;
  HMODULE setup_api = nullptr;
  CStdString hardware_id;
  CStdString driver_inf_path;

  using EnumDeviceInfoFn = BOOL(WINAPI*)(HDEVINFO, DWORD, PSP_DEVINFO_DATA);
  using GetINFClassFn = BOOL(WINAPI*)(PCSTR, GUID*, PSTR, DWORD, PDWORD);
  using GetClassDevsFn = HDEVINFO(WINAPI*)(const GUID*, PCSTR, HWND, DWORD);
  using DestroyDeviceInfoListFn = BOOL(WINAPI*)(HDEVINFO);
  using CallClassInstallerFn = BOOL(WINAPI*)(DI_FUNCTION, HDEVINFO, PSP_DEVINFO_DATA);
  using GetDeviceRegistryPropertyFn = BOOL(WINAPI*)(HDEVINFO, PSP_DEVINFO_DATA, DWORD, PDWORD,
                                                    PBYTE, DWORD, PDWORD);
  using CreateDeviceInfoFn = BOOL(WINAPI*)(HDEVINFO, PCSTR, const GUID*, PCSTR, HWND, DWORD,
                                           PSP_DEVINFO_DATA);
  using CreateDeviceInfoListFn = HDEVINFO(WINAPI*)(const GUID*, HWND);
  using SetDeviceRegistryPropertyFn = BOOL(WINAPI*)(HDEVINFO, PSP_DEVINFO_DATA, DWORD, const BYTE*,
                                                    DWORD);
  using OpenInfFileFn = HINF(WINAPI*)(PCSTR, PCSTR, DWORD, PUINT);
  using CloseInfFileFn = void(WINAPI*)(HINF);
  using OpenDevRegKeyFn = HKEY(WINAPI*)(HDEVINFO, PSP_DEVINFO_DATA, DWORD, DWORD, DWORD, REGSAM);

  EnumDeviceInfoFn enum_device_info = nullptr;
  GetINFClassFn get_inf_class = nullptr;
  GetClassDevsFn get_class_devs = nullptr;
  DestroyDeviceInfoListFn destroy_device_info_list = nullptr;
  CallClassInstallerFn call_class_installer = nullptr;
  GetDeviceRegistryPropertyFn get_device_registry_property = nullptr;
  CreateDeviceInfoFn create_device_info = nullptr;
  CreateDeviceInfoListFn create_device_info_list = nullptr;
  SetDeviceRegistryPropertyFn set_device_registry_property = nullptr;
  OpenInfFileFn open_inf_file = nullptr;
  CloseInfFileFn close_inf_file = nullptr;
  OpenDevRegKeyFn open_dev_reg_key = nullptr;

 private:
  bool hasStringInList(HDEVINFO set, PSP_DEVINFO_DATA device, DWORD property,
                       const CStdString& text);
  bool isDevNodeReadable(PSP_DEVINFO_DATA device);
  CStdString readPortName(HDEVINFO set, PSP_DEVINFO_DATA device);
  bool readInfClass(const char* inf, GUID& guid, CStdString& name);
};
