// CreateWindowEx and DestroyWindow, with the messages and their order as Windows sends them.
#include <algorithm>

#include "window_internal.h"

namespace platform::window {
namespace {

int g_default_slot = 0;

void Unlink(const WindowPtr& w) {
  Guard lock(Lock());
  if (WindowPtr p = Find(w->parent)) {
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), w->hwnd), c.end());
  } else {
    auto& t = TopLevel();
    t.erase(std::remove(t.begin(), t.end(), w->hwnd), t.end());
  }
}

void Link(const WindowPtr& w, const WindowPtr& parent) {
  Guard lock(Lock());
  std::vector<HWND>& list = parent ? parent->children : TopLevel();
  if (parent) {
    // Children are created at the bottom of the z-order: template order is tab order.
    list.push_back(w->hwnd);
  } else {
    list.insert(TopOfBand(list, w), w->hwnd);
  }
}

// WM_DESTROY to the window, then to its children while they all still exist.
void SendDestroy(const WindowPtr& w) {
  CallProc(w, WM_DESTROY, 0, 0);
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    children = w->children;
  }
  for (HWND c : children)
    if (WindowPtr cw = Find(c)) SendDestroy(cw);
}

// WM_NCDESTROY to each child before its parent; then the handle goes.
void SendNcDestroy(const WindowPtr& w) {
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    children = w->children;
  }
  for (HWND c : children)
    if (WindowPtr cw = Find(c)) SendNcDestroy(cw);
  KillWindowTimers(w->hwnd);
  CallProc(w, WM_NCDESTROY, 0, 0);
  {
    Guard lock(Lock());
    w->destroyed = true;
    // What was posted to it and not yet taken goes with it, as on Windows: a later loop of
    // the thread must not get a dead window's WM_NULL or WM_TIMER first.
    auto& posted = w->queue->posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [&](const MSG& m) { return m.hwnd == w->hwnd; }),
                 posted.end());
  }
  ForgetWindowInput(w);
  DestroyWindowMenus(w);
  if (w->window_region) DeleteObject(w->window_region);
  if (w->cached_dc) DeleteDC(w->cached_dc);
  if (w->dialog && w->dialog->owns_font && w->dialog->font) DeleteObject(w->dialog->font);
  Unlink(w);
  if (!w->parent) {
    UnpublishTopLevel(w->hwnd);
    ForgetSurface(w->hwnd);
  }
  RemoveHandle(w->hwnd);
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                            int x, int y, int width, int height, HWND parent_hwnd, HMENU menu,
                            HINSTANCE instance, LPVOID param) {
  QueuePtr queue = CurrentQueue();
  ClassPtr cls = FindClass(class_name, instance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  WindowPtr parent;
  WindowPtr owner;
  if (parent_hwnd && parent_hwnd != HWND_MESSAGE) {
    WindowPtr given = Find(parent_hwnd);
    if (!given) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if (style & WS_CHILD)
      parent = given;
    else
      owner = Root(given);  // a popup's owner is always a top-level window
  } else if (style & WS_CHILD) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }

  auto w = std::make_shared<Window>();
  w->cls = cls;
  w->queue = queue;
  w->style = style & ~WS_VISIBLE;
  w->ex_style = ex_style;
  if (!(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION) w->style |= WS_CLIPSIBLINGS;
  if (!(style & WS_CHILD) && !(style & WS_POPUP)) w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (parent && (parent->ex_style & WS_EX_LAYOUTRTL) && !(parent->ex_style & WS_EX_NOINHERITLAYOUT))
    w->ex_style |= WS_EX_LAYOUTRTL;
  if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME) || (style & WS_THICKFRAME))
    w->ex_style |= WS_EX_WINDOWEDGE;
  w->parent = parent ? parent->hwnd : nullptr;
  w->owner = owner ? owner->hwnd : nullptr;
  w->proc = cls->proc;
  w->instance = instance;
  w->extra.assign(static_cast<size_t>(cls->wnd_extra), 0);
  if (style & WS_CHILD)
    w->id = reinterpret_cast<LONG_PTR>(menu);
  else
    w->menu = menu;
  if (IsDialogWindow(w) || cls->name == "#32770") w->dialog = std::make_unique<DialogState>();

  // Default positions cascade from the top left of the screen.
  if (x == CW_USEDEFAULT) {
    int slot = (g_default_slot++ % 8) * 26;
    x = slot;
    y = (y == CW_USEDEFAULT || y == 0) ? slot : y;
  }
  if (width == CW_USEDEFAULT) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    width = sw * 3 / 4;
    height = sh * 3 / 4;
  }
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  w->rect = RECT{x, y, x + width, y + height};
  w->normal_rect = w->rect;

  if (!NewHandle(w)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Link(w, parent);
  HWND hwnd = w->hwnd;
  if (!parent) PublishTopLevel(w);

  CREATESTRUCTA cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent ? parent->hwnd : (owner ? owner->hwnd : nullptr);
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = window_name;
  cs.lpszClass = class_name;
  cs.dwExStyle = ex_style;

  auto fail = [&]() -> HWND {
    if (Find(hwnd)) DestroyWindow(hwnd);
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS == GetLastError() ? ERROR_CANNOT_FIND_WND_CLASS
                                                               : GetLastError());
    return nullptr;
  };

  MINMAXINFO mmi{};
  if (!(style & WS_CHILD)) CallProc(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  if (!CallProc(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) return fail();
  if (!Find(hwnd)) return nullptr;
  if (!parent) PublishTopLevel(w);  // with the title WM_NCCREATE set
  ComputeInsets(w);
  if (CallProc(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) return fail();
  if (!Find(hwnd)) return nullptr;
  {
    Guard lock(Lock());
    w->created = true;
  }
  RECT client;
  GetClientRect(hwnd, &client);
  CallProc(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  POINT origin{w->rect.left + w->inset.left, w->rect.top + w->inset.top};
  CallProc(w, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if (parent && !(w->ex_style & WS_EX_NOPARENTNOTIFY))
    Send(parent->hwnd, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(w->id)),
         reinterpret_cast<LPARAM>(hwnd));
  if (!Find(hwnd)) return nullptr;
  if (style & WS_VISIBLE) {
    if (style & WS_MAXIMIZE)
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_MINIMIZE)
      ShowWindow(hwnd, SW_SHOWMINIMIZED);
    else
      ShowWindow(hwnd, SW_SHOW);
  }
  return Find(hwnd) ? hwnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  if (w->queue->thread_id != CurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  {
    Guard lock(Lock());
    if (w->destroying) return TRUE;  // already on its way out (a nested call from a handler)
    w->destroying = true;
  }
  if ((w->style & WS_CHILD) && !(w->ex_style & WS_EX_NOPARENTNOTIFY))
    Send(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
         reinterpret_cast<LPARAM>(hwnd));

  // Owned windows go completely before their owner hears of its end.
  if (!w->parent) {
    std::vector<HWND> owned;
    {
      Guard lock(Lock());
      for (HWND t : TopLevel())
        if (WindowPtr o = Find(t); o && o->owner == hwnd) owned.push_back(t);
    }
    for (HWND o : owned) DestroyWindow(o);
  }

  if (w->style & WS_VISIBLE) {
    SetWindowPos(
        hwnd, nullptr, 0, 0, 0, 0,
        SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (w->parent ? SWP_NOACTIVATE : 0));
  }
  ForgetWindowInput(w);
  SendDestroy(w);
  SendNcDestroy(w);
  return TRUE;
}

}  // extern "C"
