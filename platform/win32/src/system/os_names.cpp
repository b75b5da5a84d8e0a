// GetComputerName and GetUserName from the machine's [Computer] and [User] names.
#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "sysinfoapi.h"

extern "C" BOOL WINAPI GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize) {
  if (platform::TakeFault("GetComputerNameA")) return FALSE;
  if (!nSize) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // NetBIOS names are upper case.
  const std::string name = platform::UpperAnsi(platform::Machine().computer_name);
  const DWORD length = static_cast<DWORD>(name.size());
  if (!lpBuffer || *nSize <= length) {
    *nSize = length + 1;
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return FALSE;
  }
  std::memcpy(lpBuffer, name.c_str(), length + 1);
  *nSize = length;
  return TRUE;
}

extern "C" BOOL WINAPI GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer) {
  if (platform::TakeFault("GetUserNameA")) return FALSE;
  if (!pcbBuffer) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const std::string& name = platform::Machine().user_name;
  const DWORD size = static_cast<DWORD>(name.size() + 1);
  if (!lpBuffer || *pcbBuffer < size) {
    *pcbBuffer = size;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(lpBuffer, name.c_str(), size);
  *pcbBuffer = size;
  return TRUE;
}
