// The action of the keyword "Scan": removes every device whose hardware identifier Drivers.ini
// lists as a scanner, present or not; the same class tells whether such a device is known.
#pragma once

#include <cstdint>

#include <windows.h>
#include <setupapi.h>

#include "engine/actions/action.h"

class ScanAction : public Action {
 public:
  // Without parameters it only answers IsDevicePresent.
  ScanAction();
  // p1 UNINSTALL is the one operation.
  explicit ScanAction(ActionParams& params);
  ~ScanAction() override;

  bool Perform() override;
  // Always true: one removal of the scanners is as good as another.
  bool IsEqual(Action& other) override;
  virtual bool IsDevicePresent();

  // Walks every device of every class; testing only looks, otherwise matches are removed.
  bool enumerateDevices(bool testing);
  bool matchesScanner(HDEVINFO devices, PSP_DEVINFO_DATA device);
  // True when the device is a scanner, removed or not.
  bool uninstallCallback(HDEVINFO devices, PSP_DEVINFO_DATA device);

  bool mReady = false;
  std::int32_t mMode = -1;
  HMODULE mSetupApi = nullptr;
  BOOL(WINAPI* mGetInfClass)(PCSTR, GUID*, PSTR, DWORD, PDWORD) = nullptr;
  BOOL(WINAPI* mEnumDeviceInfo)(HDEVINFO, DWORD, PSP_DEVINFO_DATA) = nullptr;
  HDEVINFO(WINAPI* mGetClassDevs)(const GUID*, PCSTR, HWND, DWORD) = nullptr;
  BOOL(WINAPI* mDestroyDeviceInfoList)(HDEVINFO) = nullptr;
  BOOL(WINAPI* mCallClassInstaller)(DI_FUNCTION, HDEVINFO, PSP_DEVINFO_DATA) = nullptr;
  BOOL(WINAPI* mGetDeviceRegistryProperty)
  (HDEVINFO, PSP_DEVINFO_DATA, DWORD, PDWORD, PBYTE, DWORD, PDWORD) = nullptr;

 private:
  void load(ActionParams& params);
};
