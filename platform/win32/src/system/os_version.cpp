// GetVersionEx and GetVersion from the machine's [Windows] facts.
#include <algorithm>
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "sysinfoapi.h"

namespace {

WORD SuiteMask(const platform::MachineInfo& m) {
  if (m.product_type != VER_NT_WORKSTATION) return VER_SUITE_TERMINAL | VER_SUITE_SINGLEUSERTS;
  if (m.major < 5 || (m.major == 5 && m.minor == 0)) return 0;
  WORD mask = VER_SUITE_SINGLEUSERTS;
  if (m.product_name.find("Home") != std::string::npos) mask |= VER_SUITE_PERSONAL;
  return mask;
}

}  // namespace

extern "C" BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA lpVersionInformation) {
  if (platform::TakeFault("GetVersionExA")) return FALSE;
  if (!lpVersionInformation) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const platform::MachineInfo& m = platform::Machine();
  const DWORD size = lpVersionInformation->dwOSVersionInfoSize;
  // Windows 95, 98 and ME know only the short record.
  const bool ex = size == sizeof(OSVERSIONINFOEXA) && m.nt;
  if (size != sizeof(OSVERSIONINFOA) && !ex) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = size;
  info.dwMajorVersion = m.major;
  info.dwMinorVersion = m.minor;
  if (m.nt) {
    info.dwPlatformId = VER_PLATFORM_WIN32_NT;
    info.dwBuildNumber = m.build;
  } else {
    // The 95 family puts the version in the high word of the build number.
    info.dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    info.dwBuildNumber = (m.major << 24) | ((m.minor & 0xFF) << 16) | (m.build & 0xFFFF);
  }
  const size_t length = std::min(m.service_pack.size(), sizeof info.szCSDVersion - 1);
  std::memcpy(info.szCSDVersion, m.service_pack.data(), length);
  info.wServicePackMajor = m.sp_major;
  info.wServicePackMinor = m.sp_minor;
  info.wSuiteMask = SuiteMask(m);
  info.wProductType = m.product_type;
  std::memcpy(lpVersionInformation, &info, size);
  return TRUE;
}

extern "C" DWORD WINAPI GetVersion() {
  const platform::MachineInfo& m = platform::Machine();
  const DWORD version = (m.major & 0xFF) | ((m.minor & 0xFF) << 8);
  if (!m.nt) return 0x80000000u | ((m.build & 0x7FFF) << 16) | version;
  return ((m.build & 0xFFFF) << 16) | version;
}
