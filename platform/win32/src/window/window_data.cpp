// Window data and relations: window longs, text, properties, parent, owner, the window list,
// finding and enumerating windows (this process's and the machine's top-level windows).
#include "window_internal.h"

namespace platform::window {
namespace {

// Reads a window long for the exported getters. The named indexes are negative and select a field;
// others are byte offsets into the extra bytes, where `width` bytes must fit. With 8 extra bytes a
// LONG at 4 fits, while one at 5 fails with ERROR_INVALID_INDEX. A failure returns 0, which a
// stored value may be too.
LONG_PTR GetLong(HWND hwnd, int index, size_t width) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  Guard lock(Lock());
  switch (index) {
    case GWL_STYLE:
      // The cast makes a style with its top bit set, such as WS_POPUP, come back negative.
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->ex_style);
    case GWLP_ID:
      return w->id;
    case GWLP_USERDATA:
      return w->user_data;
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    default:
      break;
  }
  if (index >= 0 && static_cast<size_t>(index) + width <= w->extra.size()) {
    if (width == sizeof(LONG)) {
      LONG v;
      // Copied bytewise, since the caller's offset need not be aligned.
      std::memcpy(&v, w->extra.data() + index, sizeof(v));
      return v;
    }
    LONG_PTR v;
    std::memcpy(&v, w->extra.data() + index, sizeof(v));
    return v;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// Stores a window long and returns the old value. A style change calls the window procedure before
// and after, with this function's lock released; the other indexes are exchanged under the lock.
LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t width) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    // The bits change and nothing else happens: no WM_ENABLE, WM_SHOWWINDOW or repaint.
    STYLESTRUCT ss{};
    {
      Guard lock(Lock());
      ss.styleOld = index == GWL_STYLE ? w->style : w->ex_style;
    }
    ss.styleNew = static_cast<DWORD>(value);
    // The procedure gets a pointer to `ss` and may alter styleNew, so the value is stored from
    // there afterwards.
    CallProc(w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    {
      Guard lock(Lock());
      // The procedure may have destroyed the window during WM_STYLECHANGING.
      if (w->destroyed) return 0;
      if (index == GWL_STYLE)
        w->style = ss.styleNew;
      else
        w->ex_style = ss.styleNew;
    }
    CallProc(w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    // An old style of 0 is a valid result, so the last error is cleared to tell it from a failure.
    SetLastError(0);
    return static_cast<LONG>(ss.styleOld);
  }
  Guard lock(Lock());
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_ID:
      old = w->id;
      w->id = value;
      return old;
    case GWLP_USERDATA:
      old = w->user_data;
      w->user_data = value;
      return old;
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT:
      // A child has to move between the lists of children, which SetParent does. It takes Lock()
      // again, which works because the mutex is recursive.
      if (w->style & WS_CHILD)
        return reinterpret_cast<LONG_PTR>(SetParent(hwnd, reinterpret_cast<HWND>(value)));
      old = reinterpret_cast<LONG_PTR>(w->owner);
      w->owner = reinterpret_cast<HWND>(value);
      return old;
    default:
      break;
  }
  if (index >= 0 && static_cast<size_t>(index) + width <= w->extra.size()) {
    if (width == sizeof(LONG)) {
      LONG v = static_cast<LONG>(value), o;
      std::memcpy(&o, w->extra.data() + index, sizeof(o));
      std::memcpy(w->extra.data() + index, &v, sizeof(v));
      return o;
    }
    std::memcpy(&old, w->extra.data() + index, sizeof(old));
    std::memcpy(w->extra.data() + index, &value, sizeof(value));
    return old;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// A null class or title matches anything. Class names compare without regard to case, titles
// exactly, so an empty title finds only windows without text.
bool Matches(const std::string& cls, const std::string& title, LPCSTR want_class,
             LPCSTR want_title) {
  if (want_class) {
    // An atom is first turned into a class name through this process's classes; if it is unknown
    // here, nothing matches.
    if (IS_INTRESOURCE(want_class)) {
      ClassPtr c = FindClass(want_class, nullptr);
      if (!c || UpperAscii(c->name) != UpperAscii(cls)) return false;
    } else if (UpperAscii(want_class) != UpperAscii(cls)) {
      return false;
    }
  }
  if (want_title && title != want_title) return false;
  return true;
}

// This process's top-level windows, then the machine's others, in z-order.
std::vector<HWND> AllTopLevel() {
  std::vector<HWND> out;
  {
    Guard lock(Lock());
    out = TopLevel();
  }
  // Reading the other processes' entries means file access, so it happens after the lock is
  // released.
  for (const RemoteWindow& r : RemoteTopLevel()) out.push_back(r.hwnd);
  return out;
}

// Visits the descendants depth first, each window before its own children. Returns false only when
// the callback asked to stop.
bool EnumTree(HWND parent, WNDENUMPROC proc, LPARAM lparam) {
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    WindowPtr p = Find(parent);
    // The callback may just have destroyed this window; that ends the branch, not the enumeration.
    if (!p) return true;
    // A copy, because the callback runs without this lock and may create, move or destroy windows.
    children = p->children;
  }
  for (HWND c : children) {
    if (!Find(c)) continue;
    if (!proc(c, lparam)) return false;
    if (!EnumTree(c, proc, lparam)) return false;
  }
  return true;
}

}  // namespace

// Follows parents, not owners, up to the top-level window. If a parent can no longer be found, the
// last window reached is the result.
WindowPtr Root(const WindowPtr& w) {
  Guard lock(Lock());
  WindowPtr r = w;
  while (r && r->parent) {
    WindowPtr p = Find(r->parent);
    if (!p) break;
    r = p;
  }
  return r;
}

// A window shows only if it and all its ancestors have WS_VISIBLE. A null window gives true, so
// callers check for null first.
bool VisibleChain(const WindowPtr& w) {
  Guard lock(Lock());
  for (WindowPtr p = w; p; p = Find(p->parent))
    if (!(p->style & WS_VISIBLE)) return false;
  return true;
}

}  // namespace platform::window

using namespace platform::window;

extern "C" {

// Pointer-sized values are cut to a LONG here; handles and procedures need GetWindowLongPtrA.
LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
  return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}
LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}
LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) {
  return GetLong(hwnd, index, sizeof(LONG_PTR));
}
LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}
WORD WINAPI GetWindowWord(HWND hwnd, int index) {
  return static_cast<WORD>(GetLong(hwnd, index, sizeof(LONG)));
}

// Of other processes, only top-level windows are known, as they are the ones published.
BOOL WINAPI IsWindow(HWND hwnd) {
  if (Find(hwnd)) return TRUE;
  RemoteWindow r;
  return FindRemote(hwnd, &r) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (!w) {
    RemoteWindow r;
    // For another process's window the style is the one last published.
    return FindRemote(hwnd, &r) && (r.style & WS_VISIBLE) ? TRUE : FALSE;
  }
  return VisibleChain(w) ? TRUE : FALSE;
}

// Looks at the window's own bit and ignores disabled ancestors. Another process's window counts as
// not enabled.
BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (!w) return FALSE;
  Guard lock(Lock());
  return (w->style & WS_DISABLED) ? FALSE : TRUE;
}

BOOL WINAPI IsIconic(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  WindowPtr w = Find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// The climb ends at the first window without WS_CHILD, so ownership does not count, and a window
// is not its own child.
BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
  WindowPtr w = Find(hwnd);
  if (!w || !parent) return FALSE;
  Guard lock(Lock());
  for (WindowPtr p = w; p && (p->style & WS_CHILD); p = Find(p->parent))
    if (p->parent == parent) return TRUE;
  return FALSE;
}

BOOL WINAPI IsWindowUnicode(HWND) {
  return FALSE;
}

// Returns the state before the call: nonzero if the window was disabled.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  bool was_disabled;
  {
    Guard lock(Lock());
    was_disabled = (w->style & WS_DISABLED) != 0;
    // Nothing changes, so no message is sent: enabling an enabled window compares false with !TRUE
    // and returns here.
    if (was_disabled == !enable) return was_disabled;
  }
  // Sent while the window is still enabled, so that it can end a drag or menu mode first.
  if (!enable) CallProc(w, WM_CANCELMODE, 0, 0);
  {
    Guard lock(Lock());
    if (enable)
      w->style &= ~WS_DISABLED;
    else
      w->style |= WS_DISABLED;
  }
  if (!enable) {
    HWND focus = GetFocus();
    // A disabled window must not keep the keyboard, and neither may a descendant of it.
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  CallProc(w, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled;
}

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!Find(hwnd)) {
    RemoteWindow r;
    if (!FindRemote(hwnd, &r)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
  }
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                       : FALSE;
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  // Terminated before anything can fail, so the caller finds an empty string even after an error.
  if (buffer && size > 0) buffer[0] = '\0';
  if (!Find(hwnd)) {
    RemoteWindow r;
    if (!FindRemote(hwnd, &r)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    if (!buffer || size <= 0) return 0;
    // Another process's title comes from its published entry. No message is sent, so a process
    // that does not respond cannot hold up the caller.
    CopyOut(r.title, buffer, size);
    // Counts what fitted into the buffer, not the full title.
    return static_cast<int>(std::strlen(buffer));
  }
  if (!buffer || size <= 0) return 0;
  return static_cast<int>(
      SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
  if (!Find(hwnd)) {
    RemoteWindow r;
    if (!FindRemote(hwnd, &r)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    return static_cast<int>(r.title.size());
  }
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Replaces the value if the name is already present. The same ClassKey is used for setting,
// finding and removing, so the three agree on a name.
BOOL WINAPI SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !name) return FALSE;
  Guard lock(Lock());
  w->props[ClassKey(name)] = data;
  return TRUE;
}

HANDLE WINAPI GetPropA(HWND hwnd, LPCSTR name) {
  WindowPtr w = Find(hwnd);
  if (!w || !name) return nullptr;
  Guard lock(Lock());
  auto it = w->props.find(ClassKey(name));
  return it == w->props.end() ? nullptr : it->second;
}

// Hands the stored value back, so that the caller can release what it stands for.
HANDLE WINAPI RemovePropA(HWND hwnd, LPCSTR name) {
  WindowPtr w = Find(hwnd);
  if (!w || !name) return nullptr;
  Guard lock(Lock());
  auto it = w->props.find(ClassKey(name));
  if (it == w->props.end()) return nullptr;
  HANDLE h = it->second;
  w->props.erase(it);
  return h;
}

// A child yields its parent and a popup its owner. Any other window yields null, even if it has an
// owner.
HWND WINAPI GetParent(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  Guard lock(Lock());
  if (w->style & WS_CHILD) return w->parent;
  if (w->style & WS_POPUP) return w->owner;
  return nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT flags) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  Guard lock(Lock());
  switch (flags) {
    case GA_PARENT:
      // Unlike GetParent, this names the desktop for a top-level window and never reports an
      // owner.
      return w->parent ? w->parent : GetDesktopWindow();
    case GA_ROOT:
      return Root(w)->hwnd;
    // Continues from the root through the owners. For a button in a dialog owned by a main window,
    // GA_ROOT gives the dialog and this gives the main window.
    case GA_ROOTOWNER: {
      WindowPtr r = Root(w);
      while (r && r->owner) {
        WindowPtr o = Find(r->owner);
        if (!o) break;
        r = o;
      }
      return r->hwnd;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

// Moves a window to another parent, or to the top level for null, and returns the old parent, with
// the desktop standing for none. The style bits stay as they are, so changing WS_CHILD is left to
// the caller.
HWND WINAPI SetParent(HWND child, HWND new_parent) {
  WindowPtr w = FindOrFail(child);
  if (!w) return nullptr;
  WindowPtr p;
  if (new_parent) {
    p = FindOrFail(new_parent);
    // A window placed under itself or a descendant would form a loop, and the climb in Root would
    // not end.
    if (!p || p == w || IsChild(child, new_parent)) {
      if (p) SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  HWND old;
  {
    // Both lists and w->parent change under one lock, so no other thread sees the window half
    // moved.
    Guard lock(Lock());
    old = w->parent ? w->parent : GetDesktopWindow();
    // Taken before the parent changes, because w->rect is relative to the parent.
    RECT screen = ScreenRect(w);
    if (WindowPtr op = Find(w->parent)) {
      auto& c = op->children;
      c.erase(std::remove(c.begin(), c.end(), child), c.end());
    } else {
      auto& t = TopLevel();
      t.erase(std::remove(t.begin(), t.end(), child), t.end());
      UnpublishTopLevel(child);
    }
    w->parent = p ? p->hwnd : nullptr;
    // The window keeps its place on the screen.
    RECT origin = p ? ScreenClientRect(p) : RECT{0, 0, 0, 0};
    // With a screen left of 300 and a new parent whose client area starts at 100, the stored left
    // becomes 200.
    w->rect = RectOffset(screen, -origin.left, -origin.top);
    // The front of either list is the top of the z-order.
    if (p)
      p->children.insert(p->children.begin(), child);
    else
      TopLevel().insert(TopLevel().begin(), child);
  }
  // Has to follow the change of w->parent, since PublishTopLevel ignores a window that still has
  // one.
  if (!p) PublishTopLevel(w);
  return old;
}

// A fixed handle, so that other functions can recognise the desktop by comparing.
HWND WINAPI GetDesktopWindow() {
  return reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x10010));
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  Guard lock(Lock());
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  if (cmd == GW_ENABLEDPOPUP) {
    // The lists run from top to bottom, so the uppermost visible and enabled window owned by
    // `hwnd` is chosen.
    for (HWND t : TopLevel())
      if (WindowPtr o = Find(t);
          o && o->owner == hwnd && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED))
        return t;
    return nullptr;
  }
  const std::vector<HWND>* list;
  // Declared outside the branch because `list` may point to it until the function returns.
  std::vector<HWND> top;
  if (WindowPtr p = Find(w->parent)) {
    list = &p->children;
  } else {
    top = AllTopLevel();
    list = &top;
  }
  if (list->empty()) return nullptr;
  auto it = std::find(list->begin(), list->end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST:
      return list->front();
    case GW_HWNDLAST:
      return list->back();
    // Next means one place lower in the z-order, previous one place higher; at either end the
    // result is null.
    case GW_HWNDNEXT:
      if (it == list->end() || it + 1 == list->end()) return nullptr;
      return *(it + 1);
    case GW_HWNDPREV:
      if (it == list->end() || it == list->begin()) return nullptr;
      return *(it - 1);
    default:
      SetLastError(ERROR_INVALID_GW_COMMAND);
      return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hwnd) {
  if (!hwnd || hwnd == GetDesktopWindow()) {
    std::vector<HWND> top = AllTopLevel();
    return top.empty() ? nullptr : top.front();
  }
  return GetWindow(hwnd, GW_CHILD);
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  Guard lock(Lock());
  // For other windows the creation parameter behind the id is a menu, so 0 is returned.
  return (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

// Searches the direct children of `parent`, or the machine's top-level windows when it is null or
// the desktop. The search begins behind `after`, so passing the last result finds the next match;
// an `after` that is not in the list ends it with null.
HWND WINAPI FindWindowExA(HWND parent, HWND after, LPCSTR class_name, LPCSTR title) {
  std::vector<HWND> list;
  bool top = !parent || parent == GetDesktopWindow();
  if (top) {
    list = AllTopLevel();
  } else {
    WindowPtr p = FindOrFail(parent);
    if (!p) return nullptr;
    Guard lock(Lock());
    list = p->children;
  }
  auto it = list.begin();
  if (after) {
    it = std::find(list.begin(), list.end(), after);
    if (it == list.end()) return nullptr;
    ++it;
  }
  // Read once before the loop, so that comparing each foreign window needs no further file access.
  std::vector<RemoteWindow> remote = top ? RemoteTopLevel() : std::vector<RemoteWindow>{};
  for (; it != list.end(); ++it) {
    HWND h = *it;
    // One of this process's windows destroyed since the list was made is in neither place and is
    // passed over.
    if (WindowPtr w = Find(h)) {
      std::string cls, text;
      {
        Guard lock(Lock());
        cls = w->cls->name;
        text = w->text;
      }
      if (Matches(cls, text, class_name, title)) return h;
    } else {
      for (const RemoteWindow& r : remote)
        if (r.hwnd == h && Matches(r.class_name, r.title, class_name, title)) return h;
    }
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR title) {
  return FindWindowExA(nullptr, nullptr, class_name, title);
}

// Walks a copy of the list, other processes' windows included. FALSE can also mean that the
// callback stopped early.
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lparam) {
  if (!proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  for (HWND h : AllTopLevel()) {
    // An earlier callback may have destroyed this window.
    if (!IsWindow(h)) continue;
    if (!proc(h, lparam)) return FALSE;
  }
  return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lparam) {
  if (!proc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Without a parent the top-level windows are enumerated, not their descendants.
  if (!parent) return EnumWindows(proc, lparam);
  if (!FindOrFail(parent)) return FALSE;
  return EnumTree(parent, proc, lparam) ? TRUE : FALSE;
}

// Covers this process's top-level windows alone. Handles are collected under the lock and the
// callback runs after its release, with each window looked up again first.
BOOL WINAPI EnumThreadWindows(DWORD thread_id, WNDENUMPROC proc, LPARAM lparam) {
  if (!proc) return FALSE;
  std::vector<HWND> list;
  {
    Guard lock(Lock());
    for (HWND h : TopLevel())
      if (WindowPtr w = Find(h); w && w->queue->thread_id == thread_id) list.push_back(h);
  }
  for (HWND h : list)
    if (Find(h) && !proc(h, lparam)) return FALSE;
  return TRUE;
}

// Returns the thread id and, if `pid` is given, the process id. For a foreign window both come
// from its published entry; `pid` is left untouched on failure.
DWORD WINAPI GetWindowThreadProcessId(HWND hwnd, LPDWORD pid) {
  if (WindowPtr w = Find(hwnd)) {
    if (pid) *pid = CurrentProcessId();
    return w->queue->thread_id;
  }
  RemoteWindow r;
  if (FindRemote(hwnd, &r)) {
    if (pid) *pid = r.pid;
    return r.tid;
  }
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return 0;
}

}  // extern "C"
