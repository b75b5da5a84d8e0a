// The machine's Windows folders.
#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"

extern "C" {

// These calls report folders of the configured machine. Each one first lets the fault hook fail it
// with 0, then passes a path from platform::Machine() to CopyOut and returns CopyOut's result.
UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) {
  if (platform::TakeFault("GetWindowsDirectoryA")) return 0;
  return platform::files::CopyOut(platform::Machine().WindowsDir(), lpBuffer, uSize);
}

UINT WINAPI GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize) {
  if (platform::TakeFault("GetSystemDirectoryA")) return 0;
  return platform::files::CopyOut(platform::Machine().SystemDir(), lpBuffer, uSize);
}

UINT WINAPI GetSystemWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) {
  if (platform::TakeFault("GetSystemWindowsDirectoryA")) return 0;
  return platform::files::CopyOut(platform::Machine().WindowsDir(), lpBuffer, uSize);
}

UINT WINAPI GetSystemWow64DirectoryA(LPSTR lpBuffer, UINT uSize) {
  if (platform::TakeFault("GetSystemWow64DirectoryA")) return 0;
  const platform::MachineInfo& m = platform::Machine();
  // A machine that is not 64-bit has no such folder, so the caller gets 0 and an error instead of
  // a path.
  if (!m.is64) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return 0;
  }
  return platform::files::CopyOut(m.WindowsDir() + "\\SysWOW64", lpBuffer, uSize);
}

}  // extern "C"
