// GetWindowInfo: a window's rectangles, styles, border widths and class atom in one record, for
// this process's windows and, as far as the shared table tells, other processes' top-level ones.
#include "window_internal.h"

using namespace platform::window;

extern "C" {

BOOL WINAPI GetWindowInfo(HWND hwnd, PWINDOWINFO info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (WindowPtr w = Find(hwnd)) {
    WINDOWINFO out{};
    out.cbSize = sizeof(WINDOWINFO);
    out.rcWindow = ScreenRect(w);
    out.rcClient = ScreenClientRect(w);
    {
      Guard guard(Lock());
      out.dwStyle = w->style;
      out.dwExStyle = w->ex_style;
      out.cxWindowBorders = static_cast<UINT>(w->inset.left > 0 ? w->inset.left : 0);
      out.cyWindowBorders = static_cast<UINT>(w->inset.bottom > 0 ? w->inset.bottom : 0);
    }
    out.dwWindowStatus = GetActiveWindow() == hwnd ? WS_ACTIVECAPTION : 0;
    out.atomWindowType = static_cast<ATOM>(GetClassLongA(hwnd, GCW_ATOM));
    out.wCreatorVersion = 0x0400;
    *info = out;
    return TRUE;
  }
  RemoteWindow r;
  if (FindRemote(hwnd, &r)) {
    // The shared table carries the style; the rest of another process's window stays unknown.
    WINDOWINFO out{};
    out.cbSize = sizeof(WINDOWINFO);
    out.dwStyle = r.style;
    out.wCreatorVersion = 0x0400;
    *info = out;
    return TRUE;
  }
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return FALSE;
}

}  // extern "C"
