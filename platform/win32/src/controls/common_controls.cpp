// InitCommonControls(Ex) of "comctl32.dll". The classes are registered when the platform loads,
// so these only check their argument, as a program may call them before creating a control.
#include "commctrl.h"
#include "controls_internal.h"

extern "C" {

void WINAPI InitCommonControls(void) {}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  return TRUE;
}

}  // extern "C"
