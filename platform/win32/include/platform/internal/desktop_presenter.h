// The way between the window system and a presenter that shows its top-level windows on a
// desktop (platform/display). The window system hands over each thread's top-level windows at
// the end of that thread's paint cycle; the presenter copies what changed and never calls back
// into a window procedure. Input comes back through platform/testing/ui_testing.h's queue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::desktop {

// One top-level window as it stands at the end of a paint cycle.
struct WindowFrame {
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  RECT rect{};  // on the screen, the non-client area included
  std::string title;
  DWORD style = 0;
  DWORD ex_style = 0;
  bool visible = false;
  int z = 0;  // place in the process's z-order, 0 on top
  // The window's pixels (0x00RRGGBB, `width` words a row), valid only during the call.
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // The thread's top-level windows; a window of that thread missing from the list is gone.
  // Called on the thread that owns them, which must not wait for the presenter's thread.
  virtual void Present(DWORD thread_id, const std::vector<WindowFrame>& windows) = 0;
  // False once the desktop went away: the process goes on headless.
  virtual bool Alive() const = 0;
};

// The entry point of the display module: opens the desktop and starts the presenter's thread,
// or returns null when no desktop can be opened. `screen` is the machine's screen size.
using StartFunction = Presenter* (*)(int screen_width, int screen_height);
inline constexpr const char* kStartSymbol = "QvxStartDesktopPresenter";

}  // namespace platform::desktop
