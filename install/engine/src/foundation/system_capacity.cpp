// Memory, disk space and processor clock.
#include "engine/foundation/system_capacity.h"

#include <windows.h>
#include <objbase.h>
#include <wbemcli.h>

#include "platform/machine.h"

namespace {

// -1 until measured; the callers run on one thread at a time.
std::int64_t g_memory_mb = -1;
std::int64_t g_cpu_mhz = -1;

// A process moved to a fresh machine (a test's) measures that machine.
const platform::MachineResetHook g_reset([] {
  g_memory_mb = -1;
  g_cpu_mhz = -1;
});

// The clock from the system-management service; 0 when it cannot be reached.
std::uint32_t CpuSpeedFromWmi() {
  if (FAILED(CoInitialize(nullptr))) return 0;
  CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                       RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
  std::uint32_t speed = 0;
  IWbemLocator* locator = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                 reinterpret_cast<LPVOID*>(&locator))) &&
      locator) {
    IWbemServices* services = nullptr;
    BSTR space = SysAllocString(u"root\\cimv2");
    if (SUCCEEDED(locator->ConnectServer(space, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                         &services)) &&
        services) {
      IWbemClassObject* processor = nullptr;
      BSTR path = SysAllocString(u"Win32_Processor=\"cpu0\"");
      if (SUCCEEDED(services->GetObject(path, 0, nullptr, &processor, nullptr)) && processor) {
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(processor->Get(u"MaxClockSpeed", 0, &value, nullptr, nullptr)))
          speed = value.ulVal;
        VariantClear(&value);
        processor->Release();
      }
      SysFreeString(path);
      services->Release();
    }
    SysFreeString(space);
    locator->Release();
  }
  CoUninitialize();
  return speed;
}

std::uint32_t CpuSpeedFromRegistry() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Hardware\\Description\\System\\CentralProcessor\\0", 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return 0;
  DWORD value = 0, type = 0, size = sizeof(value);
  const LONG error =
      RegQueryValueExA(key, "~MHz", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return error == ERROR_SUCCESS && type == REG_DWORD ? value : 0;
}

}  // namespace

std::uint32_t GetPhysicalMemoryMB() {
  if (g_memory_mb < 0) {
    MEMORYSTATUS status{};
    status.dwLength = sizeof(status);
    GlobalMemoryStatus(&status);
    g_memory_mb = static_cast<std::int64_t>(status.dwTotalPhys >> 20);
  }
  return static_cast<std::uint32_t>(g_memory_mb);
}

std::uint64_t GetFreeDiskSpaceMB(const char* path) {
  ULARGE_INTEGER available{}, total{}, free{};
  if (!GetDiskFreeSpaceExA(path, &available, &total, &free)) return 0;
  return available.QuadPart / 1048576;
}

std::uint32_t GetCpuSpeedMHz() {
  if (g_cpu_mhz < 0) {
    std::uint32_t speed = CpuSpeedFromWmi();
    if (speed == 0) speed = CpuSpeedFromRegistry();
    g_cpu_mhz = speed;
  }
  return static_cast<std::uint32_t>(g_cpu_mhz);
}
