// Window classes: registered by name per module, global classes, and the system's own.
#include <atomic>

#include "platform/internal/dialogs.h"
#include "window_internal.h"

namespace platform::window {
namespace {

struct Classes {
  std::vector<ClassPtr> all;
  ATOM next_atom = 0xC000;
};

Classes& C() {
  static Classes* classes = new Classes;
  return *classes;
}

ClassPtr FindExact(const std::string& key, ATOM atom, HINSTANCE instance, bool any_instance) {
  for (const ClassPtr& c : C().all) {
    bool match = atom ? c->atom == atom : UpperAscii(c->name) == key;
    if (!match) continue;
    if (any_instance || c->instance == instance) return c;
  }
  return nullptr;
}

ATOM Register(const WNDCLASSEXA& wc) {
  if (!wc.lpszClassName || (!IS_INTRESOURCE(wc.lpszClassName) && !*wc.lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (IS_INTRESOURCE(wc.lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbClsExtra > 40000 || wc.cbWndExtra > 40000) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  CurrentQueue();  // makes sure the system classes exist first
  Guard lock(Lock());
  std::string key = UpperAscii(wc.lpszClassName);
  bool global = (wc.style & CS_GLOBALCLASS) != 0;
  for (const ClassPtr& c : C().all) {
    if (UpperAscii(c->name) != key) continue;
    // A module may not register a name twice; a global class name is taken for everyone.
    if (c->instance == wc.hInstance || (global && (c->style & CS_GLOBALCLASS))) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  auto c = std::make_shared<WindowClass>();
  c->name = wc.lpszClassName;
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  c->cls_extra = wc.cbClsExtra;
  c->wnd_extra = wc.cbWndExtra;
  c->instance = wc.hInstance;
  c->icon = wc.hIcon;
  c->small_icon = wc.cbSize >= sizeof(WNDCLASSEXA) ? wc.hIconSm : nullptr;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menu_name = wc.lpszMenuName;
  c->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
  // The same name always gives the same atom, as the global atom table does.
  ClassPtr same = FindExact(key, 0, nullptr, true);
  c->atom = same ? same->atom : C().next_atom++;
  C().all.push_back(c);
  return c->atom;
}

void FillInfo(const WindowClass& c, WNDCLASSEXA* out) {
  out->style = c.style;
  out->lpfnWndProc = c.proc;
  out->cbClsExtra = c.cls_extra;
  out->cbWndExtra = c.wnd_extra;
  out->hInstance = c.instance;
  out->hIcon = c.icon;
  out->hCursor = c.cursor;
  out->hbrBackground = c.background;
  out->lpszMenuName = c.menu_name.empty() ? nullptr : c.menu_name.c_str();
  out->lpszClassName = c.name.c_str();
  out->hIconSm = c.small_icon;
}

}  // namespace

std::string ClassKey(const char* name_or_atom) {
  if (!name_or_atom) return "";
  if (IS_INTRESOURCE(name_or_atom))
    return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name_or_atom));
  return UpperAscii(name_or_atom);
}

ClassPtr FindClass(const char* name_or_atom, HINSTANCE instance) {
  if (!name_or_atom) return nullptr;
  Guard lock(Lock());
  ATOM atom = IS_INTRESOURCE(name_or_atom)
                  ? static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name_or_atom))
                  : 0;
  std::string key = atom ? "" : UpperAscii(name_or_atom);
  if (atom == 0x8002) {  // WC_DIALOG: the dialog class by its ordinal
    atom = 0;
    key = "#32770";
  }
  if (ClassPtr c = FindExact(key, atom, instance, false); c && !c->system) return c;
  for (const ClassPtr& c : C().all) {
    bool match = atom ? c->atom == atom : UpperAscii(c->name) == key;
    if (match && (c->style & CS_GLOBALCLASS) && !c->system) return c;
  }
  for (const ClassPtr& c : C().all) {
    bool match = atom ? c->atom == atom : UpperAscii(c->name) == key;
    if (match && c->system) return c;
  }
  // A class of another module of the process: Windows finds it for a null instance too.
  if (!instance)
    for (const ClassPtr& c : C().all) {
      bool match = atom ? c->atom == atom : UpperAscii(c->name) == key;
      if (match) return c;
    }
  return nullptr;
}

}  // namespace platform::window

namespace platform::dialogs {

using namespace platform::window;

void RegisterSystemClass(const char* name, WNDPROC proc, UINT style, int wnd_extra,
                         HBRUSH background, HCURSOR cursor) {
  Guard lock(Lock());
  for (ClassPtr& c : C().all)
    if (c->system && UpperAscii(c->name) == UpperAscii(name)) {
      // Registered again: the later registration holds.
      c->proc = proc;
      c->style = style | CS_GLOBALCLASS;
      c->wnd_extra = wnd_extra;
      c->background = background;
      c->cursor = cursor;
      return;
    }
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->style = style | CS_GLOBALCLASS;
  c->proc = proc;
  c->wnd_extra = wnd_extra;
  c->background = background;
  c->cursor = cursor;
  c->system = true;
  ClassPtr same = FindExact(UpperAscii(name), 0, nullptr, true);
  c->atom = same ? same->atom : C().next_atom++;
  C().all.push_back(c);
}

}  // namespace platform::dialogs

using namespace platform::window;
using platform::UpperAscii;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof(ex);
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return Register(ex);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*wc);
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE instance) {
  Guard lock(Lock());
  ATOM atom = IS_INTRESOURCE(name) ? static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name)) : 0;
  std::string key = name && !atom ? UpperAscii(name) : "";
  auto& all = C().all;
  for (auto it = all.begin(); it != all.end(); ++it) {
    const ClassPtr& c = *it;
    if (c->system || c->instance != instance) continue;
    if (atom ? c->atom != atom : UpperAscii(c->name) != key) continue;
    for (const WindowPtr& w : AllWindows())
      if (w->cls == c) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
      }
    all.erase(it);
    return TRUE;
  }
  SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
  return FALSE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE instance, LPCSTR name, LPWNDCLASSEXA out) {
  if (!out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CurrentQueue();
  ClassPtr c = FindClass(name, instance);
  if (!c) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  Guard lock(Lock());
  FillInfo(*c, out);
  return c->atom;
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, LPWNDCLASSA out) {
  if (!out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof(ex);
  if (!GetClassInfoExA(instance, name, &ex)) return FALSE;
  out->style = ex.style;
  out->lpfnWndProc = ex.lpfnWndProc;
  out->cbClsExtra = ex.cbClsExtra;
  out->cbWndExtra = ex.cbWndExtra;
  out->hInstance = ex.hInstance;
  out->hIcon = ex.hIcon;
  out->hCursor = ex.hCursor;
  out->hbrBackground = ex.hbrBackground;
  out->lpszMenuName = ex.lpszMenuName;
  out->lpszClassName = ex.lpszClassName;
  return TRUE;
}

int WINAPI GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  std::string name;
  if (WindowPtr w = Find(hwnd)) {
    name = w->cls->name;
  } else if (RemoteWindow r; FindRemote(hwnd, &r)) {
    name = r.class_name;
  } else {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!buffer || size <= 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  CopyOut(name, buffer, size);
  return static_cast<int>(std::min<size_t>(name.size(), static_cast<size_t>(size - 1)));
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hwnd, int index) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  Guard lock(Lock());
  const WindowClass& c = *w->cls;
  switch (index) {
    case GCLP_HBRBACKGROUND:
      return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR:
      return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON:
      return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM:
      return reinterpret_cast<ULONG_PTR>(c.small_icon);
    case GCLP_HMODULE:
      return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA:
      return static_cast<ULONG_PTR>(c.wnd_extra);
    case GCL_CBCLSEXTRA:
      return static_cast<ULONG_PTR>(c.cls_extra);
    case GCLP_WNDPROC:
      return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE:
      return c.style;
    case GCW_ATOM:
      return c.atom;
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(ULONG_PTR) <= c.extra.size()) {
        ULONG_PTR v;
        std::memcpy(&v, c.extra.data() + index, sizeof(v));
        return v;
      }
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

DWORD WINAPI GetClassLongA(HWND hwnd, int index) {
  return static_cast<DWORD>(GetClassLongPtrA(hwnd, index));
}

ULONG_PTR WINAPI SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  Guard lock(Lock());
  WindowClass& c = *w->cls;
  ULONG_PTR old = 0;
  switch (index) {
    case GCLP_HBRBACKGROUND:
      old = reinterpret_cast<ULONG_PTR>(c.background);
      c.background = reinterpret_cast<HBRUSH>(value);
      return old;
    case GCLP_HCURSOR:
      old = reinterpret_cast<ULONG_PTR>(c.cursor);
      c.cursor = reinterpret_cast<HCURSOR>(value);
      return old;
    case GCLP_HICON:
      old = reinterpret_cast<ULONG_PTR>(c.icon);
      c.icon = reinterpret_cast<HICON>(value);
      return old;
    case GCLP_HICONSM:
      old = reinterpret_cast<ULONG_PTR>(c.small_icon);
      c.small_icon = reinterpret_cast<HICON>(value);
      return old;
    case GCLP_WNDPROC:
      old = reinterpret_cast<ULONG_PTR>(c.proc);
      c.proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GCL_STYLE:
      old = c.style;
      c.style = static_cast<UINT>(value);
      return old;
    default:
      if (index >= 0 && static_cast<size_t>(index) + sizeof(ULONG_PTR) <= c.extra.size()) {
        std::memcpy(&old, c.extra.data() + index, sizeof(old));
        std::memcpy(c.extra.data() + index, &value, sizeof(value));
        return old;
      }
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

}  // extern "C"
