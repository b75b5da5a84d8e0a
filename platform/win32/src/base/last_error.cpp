// The thread's last error, as GetLastError reports it.
#include "winbase.h"

namespace {
thread_local DWORD g_last_error = 0;
}

extern "C" DWORD WINAPI GetLastError() {
  return g_last_error;
}
extern "C" void WINAPI SetLastError(DWORD dwErrCode) {
  g_last_error = dwErrCode;
}
