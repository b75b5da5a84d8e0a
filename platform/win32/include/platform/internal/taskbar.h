// The taskbar of the machine and the work area it leaves of the screen, as GDI's metrics and
// the shell's app-bar messages both report them.
#pragma once

#include "windef.h"

namespace platform::gdi {

// The taskbar that machine.ini's [Taskbar] describes (Edge, Size, AutoHide, AlwaysOnTop): its
// edge (ABE_LEFT 0, ABE_TOP 1, ABE_RIGHT 2, ABE_BOTTOM 3) and rectangle; and the work area
// that it leaves of the screen.
struct TaskbarInfo {
  UINT edge = 3;
  int size = 30;
  bool auto_hide = false;
  bool always_on_top = true;
  RECT rect{};
};
TaskbarInfo Taskbar();
RECT WorkArea();

}  // namespace platform::gdi
