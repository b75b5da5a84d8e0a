// The system's cursors and icons by number, as handles (their pictures come with resources).
#include "window_internal.h"

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name))
    return reinterpret_cast<HCURSOR>(0x50000 + reinterpret_cast<ULONG_PTR>(name));
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name))
    return reinterpret_cast<HICON>(0x60000 + reinterpret_cast<ULONG_PTR>(name));
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

BOOL WINAPI DestroyIcon(HICON) {
  return TRUE;
}
BOOL WINAPI DestroyCursor(HCURSOR) {
  return TRUE;
}

}  // extern "C"
