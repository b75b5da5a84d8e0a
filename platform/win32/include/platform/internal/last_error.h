// Failing a Win32 call the Windows way in one expression: the thread's last error set and the
// call's failure value given back (`return Fail(ERROR_INVALID_HANDLE);` in a BOOL function,
// `return Fail(error, INVALID_HANDLE_VALUE);` in one that returns a handle).
#pragma once

#include "winbase.h"

namespace platform {

template <typename T = BOOL>
[[nodiscard]] T Fail(DWORD error, T result = FALSE) {
  SetLastError(error);
  return result;
}

}  // namespace platform
