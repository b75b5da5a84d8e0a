// The active and foreground window and the keyboard focus, with the messages Windows sends
// when they change (WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS).
#include "window_internal.h"

namespace platform::window {
namespace {

HWND g_foreground = nullptr;

WORD Minimized(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? 1 : 0;
}

}  // namespace

void ActivateWindow(HWND hwnd, int how) {
  WindowPtr w = Find(hwnd);
  if (w) w = Root(w);
  hwnd = w ? w->hwnd : nullptr;
  QueuePtr q = w ? w->queue : CurrentQueue();
  HWND old;
  bool app_was_active;
  {
    Guard lock(Lock());
    old = q->active;
    if (old == hwnd) return;
    app_was_active = Find(g_foreground) != nullptr;
    q->active = hwnd;
    if (hwnd)
      g_foreground = hwnd;
    else if (g_foreground == old)
      g_foreground = nullptr;
    if (w) {
      // The active window comes to the top of its band of the z-order.
      auto& list = TopLevel();
      list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
      list.insert(TopOfBand(list, w), hwnd);
      LiftOwned(list, hwnd);
      if (WindowPtr owner = Find(w->owner)) owner->last_active_popup = hwnd;
    }
  }
  if (Find(old)) {
    Send(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
    Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, Minimized(old)), reinterpret_cast<LPARAM>(hwnd));
    if (!hwnd) Send(old, WM_ACTIVATEAPP, FALSE, 0);
  }
  if (!hwnd) {
    FocusWindow(nullptr);
    return;
  }
  if (!app_was_active || !Find(old)) Send(hwnd, WM_ACTIVATEAPP, TRUE, 0);
  if (!Find(hwnd)) return;
  // A window that becomes active may realise its palette first.
  Send(hwnd, WM_QUERYNEWPALETTE, 0, 0);
  if (!Find(hwnd)) return;
  Send(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
  Send(hwnd, WM_ACTIVATE, MAKEWPARAM(how, Minimized(hwnd)), reinterpret_cast<LPARAM>(old));
}

void FocusWindow(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  QueuePtr q = w ? w->queue : CurrentQueue();
  HWND old;
  {
    Guard lock(Lock());
    old = q->focus;
    if (old == hwnd) return;
    q->focus = hwnd;
  }
  if (Find(old)) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (w && Find(hwnd)) {
    {
      Guard lock(Lock());
      if (q->focus != hwnd) return;  // the kill-focus handler moved it elsewhere
    }
    Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
}

}  // namespace platform::window

using namespace platform::window;

extern "C" {

HWND WINAPI SetFocus(HWND hwnd) {
  QueuePtr q = CurrentQueue();
  HWND old;
  {
    Guard lock(Lock());
    old = q->focus;
  }
  if (!hwnd) {
    FocusWindow(nullptr);
    return old;
  }
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  WindowPtr root = Root(w);
  {
    Guard lock(Lock());
    old = w->queue->focus;
  }
  if (root && w->queue->active != root->hwnd && !(root->style & WS_DISABLED))
    ActivateWindow(root->hwnd, WA_ACTIVE);
  if (!Find(hwnd)) return nullptr;
  FocusWindow(hwnd);
  return old;
}

HWND WINAPI GetFocus() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  return Find(q->focus) ? q->focus : nullptr;
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
  QueuePtr q = CurrentQueue();
  HWND old;
  {
    Guard lock(Lock());
    old = q->active;
  }
  if (hwnd && !FindOrFail(hwnd)) return nullptr;
  ActivateWindow(hwnd, WA_ACTIVE);
  return old;
}

HWND WINAPI GetActiveWindow() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  return Find(q->active) ? q->active : nullptr;
}

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  ActivateWindow(hwnd, WA_ACTIVE);
  return TRUE;
}

HWND WINAPI GetForegroundWindow() {
  Guard lock(Lock());
  return Find(g_foreground) ? g_foreground : nullptr;
}

HWND WINAPI GetLastActivePopup(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  Guard lock(Lock());
  WindowPtr p = Find(w->last_active_popup);
  if (p && (p->style & WS_VISIBLE) && p->owner == hwnd) return p->hwnd;
  return hwnd;
}

}  // extern "C"
