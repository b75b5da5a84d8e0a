// Smaller window calls: deferred positioning, placement, the caret and context help ids.
#include <unordered_map>

#include "window_internal.h"

namespace platform::window {
namespace {

// One recorded SetWindowPos call, kept until EndDeferWindowPos replays it with the same arguments.
struct Deferred {
  HWND hwnd;
  HWND after;
  int x, y, cx, cy;
  UINT flags;
};

// Created on first use and never freed. Callers hold Lock() while they touch the map.
std::unordered_map<HDWP, std::vector<Deferred>>& Batches() {
  static auto* batches = new std::unordered_map<HDWP, std::vector<Deferred>>;
  return *batches;
}
// Raised by 4 before each use, so the first batch handle is 0x70004 and the handle of an ended
// batch does not come round again soon.
std::uintptr_t g_next_batch = 0x70000;

struct Caret {
  HWND owner = nullptr;
  int width = 0, height = 0;
  POINT pos{};
  int hide_count = 1;  // a new caret is hidden until ShowCaret
};
Caret g_caret;

}  // namespace
}  // namespace platform::window

using namespace platform::window;

extern "C" {

HDWP WINAPI BeginDeferWindowPos(int count) {
  if (count < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Guard lock(Lock());
  auto h = reinterpret_cast<HDWP>(g_next_batch += 4);
  // Inserts an empty list, so that a batch ended without any moves still counts as a known handle.
  Batches()[h];
  return h;
}

HDWP WINAPI DeferWindowPos(HDWP batch, HWND hwnd, HWND after, int x, int y, int cx, int cy,
                           UINT flags) {
  if (!FindOrFail(hwnd)) return nullptr;
  Guard lock(Lock());
  auto it = Batches().find(batch);
  if (it == Batches().end()) {
    SetLastError(ERROR_INVALID_DWP_HANDLE);
    return nullptr;
  }
  it->second.push_back({hwnd, after, x, y, cx, cy, flags});
  return batch;
}

BOOL WINAPI EndDeferWindowPos(HDWP batch) {
  std::vector<Deferred> moves;
  {
    Guard lock(Lock());
    auto it = Batches().find(batch);
    if (it == Batches().end()) {
      SetLastError(ERROR_INVALID_DWP_HANDLE);
      return FALSE;
    }
    // The moves are taken out and the handle erased under the lock, but replayed after it is
    // released, because SetWindowPos can call window procedures. A second call with the same
    // handle fails.
    moves = std::move(it->second);
    Batches().erase(it);
  }
  for (const Deferred& d : moves)
    if (IsWindow(d.hwnd)) SetWindowPos(d.hwnd, d.after, d.x, d.y, d.cx, d.cy, d.flags);
  return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !wp) return FALSE;
  {
    Guard lock(Lock());
    // Stored before any state change, so a window that is minimized or maximized here already has
    // its rectangle to restore to.
    w->normal_rect = wp->rcNormalPosition;
  }
  if (wp->showCmd == SW_SHOWMINIMIZED || wp->showCmd == SW_MINIMIZE ||
      wp->showCmd == SW_SHOWMAXIMIZED) {
    ShowWindow(hwnd, static_cast<int>(wp->showCmd));
    return TRUE;
  }
  const RECT& r = wp->rcNormalPosition;
  // The rectangle holds edges while SetWindowPos takes a size: left 10 and right 110 give a width
  // of 100.
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (wp->showCmd != SW_HIDE) ShowWindow(hwnd, static_cast<int>(wp->showCmd));
  return TRUE;
}

BOOL WINAPI SetWindowContextHelpId(HWND hwnd, DWORD id) {
  return SetPropA(hwnd, "QvxContextHelpId", reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(id)));
}

DWORD WINAPI GetWindowContextHelpId(HWND hwnd) {
  return static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(GetPropA(hwnd, "QvxContextHelpId")));
}

BOOL WINAPI CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (!FindOrFail(hwnd)) return FALSE;
  Guard lock(Lock());
  g_caret = Caret{};
  g_caret.owner = hwnd;
  g_caret.width = width;
  g_caret.height = height;
  return TRUE;
}

BOOL WINAPI DestroyCaret() {
  Guard lock(Lock());
  if (!g_caret.owner) return FALSE;
  g_caret = Caret{};
  return TRUE;
}

BOOL WINAPI ShowCaret(HWND hwnd) {
  Guard lock(Lock());
  // A null window stands for whichever window owns the caret; any other must be the owner itself.
  if (!g_caret.owner || (hwnd && hwnd != g_caret.owner)) return FALSE;
  // Stops at zero, so extra shows are not saved up. After two HideCaret calls on a shown caret,
  // two ShowCaret calls bring the count back to 0.
  if (g_caret.hide_count > 0) --g_caret.hide_count;
  return TRUE;
}

BOOL WINAPI HideCaret(HWND hwnd) {
  Guard lock(Lock());
  if (!g_caret.owner || (hwnd && hwnd != g_caret.owner)) return FALSE;
  ++g_caret.hide_count;
  return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
  Guard lock(Lock());
  if (!g_caret.owner) return FALSE;
  g_caret.pos = POINT{x, y};
  return TRUE;
}

// With no caret this still succeeds and gives 0,0, since DestroyCaret resets the position.
BOOL WINAPI GetCaretPos(LPPOINT pt) {
  Guard lock(Lock());
  if (!pt) return FALSE;
  *pt = g_caret.pos;
  return TRUE;
}

}  // extern "C"
