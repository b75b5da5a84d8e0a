// Files dropped on a window: DragAcceptFiles, the HDROP that WM_DROPFILES carries, and a
// test's way to drop files.
#include <unordered_map>

#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Keeps lists of dropped files in a table keyed by made-up HDROP handles. DropFiles adds an entry
// and posts WM_DROPFILES with its handle; the receiver reads it through DragQueryFileA and
// DragQueryPoint, and it stays in the table until DragFinish erases it. The table and the handle
// counter are used under Lock().
struct Drop {
  std::vector<std::string> files;
  POINT pt{};
  bool client = true;
};

std::unordered_map<HDROP, Drop>& Drops() {
  // Allocated and not deleted, so the table still exists while static objects are destroyed at
  // exit.
  static auto* drops = new std::unordered_map<HDROP, Drop>;
  return *drops;
}
std::uintptr_t g_next_drop = 0x40000;

}  // namespace
}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

bool DropFiles(HWND hwnd, const std::vector<std::string>& paths, POINT client) {
  WindowPtr w = Find(hwnd);
  // The drop goes to the window, or the nearest ancestor, that accepts files.
  while (w && !(w->ex_style & WS_EX_ACCEPTFILES) && !w->accept_files) w = Find(w->parent);
  if (!w) return false;
  HDROP drop;
  {
    Guard lock(Lock());
    // Steps by 4 from 0x40000, so the first handle is 0x40004 and a finished handle is not given
    // out again.
    drop = reinterpret_cast<HDROP>(g_next_drop += 4);
    Drop d;
    d.files = paths;
    d.pt = client;
    // The point came relative to hwnd; an accepting ancestor needs it in its own client
    // coordinates, reached by way of the screen.
    if (w->hwnd != hwnd) {
      ClientToScreen(hwnd, &d.pt);
      ScreenToClient(w->hwnd, &d.pt);
    }
    Drops()[drop] = d;
  }
  return PostMessageA(w->hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0) != FALSE;
}

}  // namespace platform::ui

extern "C" {

void WINAPI DragAcceptFiles(HWND hwnd, BOOL accept) {
  WindowPtr w = Find(hwnd);
  if (!w) return;
  Guard lock(Lock());
  w->accept_files = accept != FALSE;
  if (accept)
    w->ex_style |= WS_EX_ACCEPTFILES;
  else
    w->ex_style &= ~WS_EX_ACCEPTFILES;
}

UINT WINAPI DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  Guard lock(Lock());
  auto it = Drops().find(drop);
  if (it == Drops().end()) return 0;
  const auto& files = it->second.files;
  // This index asks for the number of files.
  if (index == 0xFFFFFFFF) return static_cast<UINT>(files.size());
  if (index >= files.size()) return 0;
  const std::string& f = files[index];
  // Without a buffer the answer is the length, not counting the terminator.
  if (!buffer || size == 0) return static_cast<UINT>(f.size());
  CopyOut(f, buffer, static_cast<int>(size));
  return static_cast<UINT>(std::strlen(buffer));
}

BOOL WINAPI DragQueryPoint(HDROP drop, LPPOINT pt) {
  Guard lock(Lock());
  auto it = Drops().find(drop);
  if (it == Drops().end() || !pt) return FALSE;
  *pt = it->second.pt;
  return it->second.client ? TRUE : FALSE;
}

void WINAPI DragFinish(HDROP drop) {
  Guard lock(Lock());
  Drops().erase(drop);
}

}  // extern "C"
