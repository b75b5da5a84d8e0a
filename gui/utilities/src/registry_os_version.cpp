// The operating-system codes by which the classes of the DLLs choose their behaviour, from the
// system's version information.
#include "utilities/registry.h"

namespace {

bool ReadVersion(OSVERSIONINFOA* info) {
  *info = {};
  info->dwOSVersionInfoSize = sizeof *info;
  return ::GetVersionExA(info) != FALSE;
}

}  // namespace

int CRegistry::GetOSVer() {
  OSVERSIONINFOA info;
  if (!ReadVersion(&info)) return OS_UNKNOWN;
  switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
      return OS_WIN32S;
    case VER_PLATFORM_WIN32_WINDOWS:
      if (info.dwMinorVersion == 0) return OS_WIN95;
      if (info.dwMinorVersion == 10) return OS_WIN98;
      return OS_WINME;
    case VER_PLATFORM_WIN32_NT:
      if (info.dwMajorVersion <= 4) return OS_NT4;
      if (info.dwMajorVersion == 5) return info.dwMinorVersion == 0 ? OS_WIN2000 : OS_WINXP;
      if (info.dwMajorVersion == 6) return info.dwMinorVersion == 0 ? OS_VISTA : OS_WINXP;
      return OS_WINXP;
    default:
      // A platform newer than all of these counts as the XP family.
      return OS_WINXP;
  }
}

int CRegistry::GetOSPlatform() {
  OSVERSIONINFOA info;
  if (!ReadVersion(&info)) return OS_PLATFORM_NT;
  if (info.dwPlatformId == VER_PLATFORM_WIN32s || info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
    return OS_PLATFORM_9X;
  return OS_PLATFORM_NT;
}
