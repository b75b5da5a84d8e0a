// CWnd over an HWND: the handle map, attaching and subclassing, creation and destruction, and
// the window operations.
#include <algorithm>
#include <cstdio>

#include "afxwin.h"
#include "wnd_internal.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace afx {

// Each thread has its own state, so an object attached on one thread is not found by FromHandle on
// another. Besides the handle map it holds the object whose window is being created, which
// CreateEx sets around CreateWindowEx.
WindowThreadState& WindowState() {
  thread_local WindowThreadState state;
  return state;
}

void AttachAndSubclass(CWnd* wnd, HWND hwnd) {
  // Attaching comes before the procedure is swapped, so the first message through AfxWndProc
  // already finds its object in the map.
  wnd->Attach(hwnd);
  auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // Windows of our own classes have AfxWndProc from the start. Storing it as m_pfnSuper would
  // later have it put back as if it were a foreign procedure.
  if (old != &AfxWndProc) wnd->m_pfnSuper = old;
}

}  // namespace afx

using afx::WindowState;

CWnd::~CWnd() {
  // Only the object that the map holds for this handle takes its window along. Temporary wrappers
  // and objects already detached leave the window alone.
  if (m_hWnd && !m_bTemporary && FromHandlePermanent(m_hWnd) == this) {
    // The object goes before its window: the window keeps none of it.
    HWND hwnd = m_hWnd;
    if (m_pfnSuper) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    // Detaching comes before DestroyWindow, so the messages of the destruction find no object in
    // the map; the derived parts of this one are already gone.
    Detach();
    ::DestroyWindow(hwnd);
  }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  return hWnd ? WindowState().windows.LookupPermanent(hWnd) : nullptr;
}

// An attached object wins over a wrapper, and repeated calls give the same wrapper until the
// temporaries are freed. The caller does not own the result.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto& map = WindowState().windows;
  if (CWnd* p = map.LookupPermanent(hWnd)) return p;
  if (CWnd* p = map.LookupTemporary(hWnd)) return p;
  CWnd* temp = new CWnd(hWnd);
  // The mark keeps the wrapper's destructor from destroying a window it merely refers to.
  temp->m_bTemporary = TRUE;
  map.SetTemporary(hWnd, temp);
  return temp;
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (!hWndNew || m_hWnd) return FALSE;
  // One window belongs to at most one permanent object per thread; a second Attach is refused and
  // changes nothing. A temporary wrapper for the same handle does not count.
  if (FromHandlePermanent(hWndNew)) return FALSE;
  m_hWnd = hWndNew;
  WindowState().windows.SetPermanent(hWndNew, this);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  // The window itself lives on, and the handle goes back to the caller. On an object without a
  // window this does nothing and returns null.
  if (h) WindowState().windows.RemovePermanent(h, this);
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
  // The hook runs with m_hWnd already set but with messages still going to the old procedure. In
  // CreateEx, for a class with another procedure, it runs after the swap.
  PreSubclassWindow();
  auto old = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (old != &AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND control = ::GetDlgItem(AfxHwndOf(pParent), static_cast<int>(nID));
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  // Clearing the pointer keeps the old window's procedure from being put on whatever window the
  // object is attached to next.
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  // The rectangle becomes a position and a size. The ID travels in the menu parameter, which
  // CreateWindowEx reads as the child's identifier when the style has WS_CHILD.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, AfxHwndOf(pParentWnd),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
  if (m_hWnd) return FALSE;
  CREATESTRUCTA cs{};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    // The hook may change cs or refuse the creation. On refusal PostNcDestroy still runs, so an
    // object that deletes itself there does so although no window existed; the caller must not
    // count on the object afterwards.
    PostNcDestroy();
    return FALSE;
  }
  auto& state = WindowState();
  // Creations nest, as when a handler for WM_CREATE makes child windows, so the outer object is
  // remembered and put back on both paths below.
  CWnd* outer = state.creating;
  state.creating = this;
  HWND hwnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // If the slot still holds this object, nobody claimed the window while CreateWindowEx ran, so it
  // is attached now. Otherwise the attaching is already done and only the slot is restored.
  if (state.creating == this) {
    // A class of another procedure: its creation messages went by; it is ours from here on.
    state.creating = outer;
    if (hwnd) {
      afx::AttachAndSubclass(this, hwnd);
      PreSubclassWindow();
    }
  } else {
    state.creating = outer;
  }
  // A window that exists but does not belong to this object, because attaching was refused, counts
  // as failure too.
  return hwnd != nullptr && m_hWnd == hwnd;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // A permanent object loses its handle during this call, through OnNcDestroy, and PostNcDestroy
  // may delete it, so nothing here touches the object afterwards.
  return ::DestroyWindow(m_hWnd);
}

void CWnd::OnNcDestroy() {
  // The default handling runs while the object is still attached and m_pfnSuper still set, before
  // both are taken away below.
  Default();
  // The window is gone: the object lets go of it and may delete itself.
  HWND hwnd = m_hWnd;
  if (m_pfnSuper && ::IsWindow(hwnd))
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  Detach();
  // This has to stay the last statement: an override may delete the object, and no member can be
  // used after that.
  PostNcDestroy();
}

// Turns a client rectangle in place into the outer one for the window's present styles. The FALSE
// means that no room is added for a menu bar.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT) {
  ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle());
}

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE));
  // Removal comes first, so a bit named in both masks ends up set. Style 0x5 with 0x4 removed and
  // 0x2 added gives 0x3.
  DWORD updated = (style & ~dwRemove) | dwAdd;
  if (style == updated) return FALSE;
  ::SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(updated));
  // Windows caches frame data, so a change to borders or caption shows only after a SetWindowPos
  // with SWP_FRAMECHANGED in nFlags. The fixed flags keep size, position, order and activation as
  // they are.
  if (nFlags)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_EXSTYLE));
  DWORD updated = (style & ~dwRemove) | dwAdd;
  if (style == updated) return FALSE;
  ::SetWindowLongA(hWnd, GWL_EXSTYLE, static_cast<LONG>(updated));
  if (nFlags)
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  // &wndTop, &wndBottom ... are handles cast to CWnd pointers, as the class library has them.
  HWND after = reinterpret_cast<HWND>(const_cast<CWnd*>(pWndInsertAfter));
  // The special values are 0 for top, 1 for bottom, -1 for topmost and -2 for not topmost. They
  // must be passed on without being dereferenced; a larger value is a real object whose handle is
  // read.
  if (pWndInsertAfter && reinterpret_cast<INT_PTR>(pWndInsertAfter) > 16 &&
      reinterpret_cast<INT_PTR>(pWndInsertAfter) != -1 &&
      reinterpret_cast<INT_PTR>(pWndInsertAfter) != -2)
    after = pWndInsertAfter->m_hWnd;
  return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowText(CString& rString) const {
  // The reported length can be more than the real one, so ReleaseBuffer looks for the terminator
  // and cuts the string there. The extra 1 below is the terminator's place, which GetBuffer
  // provides beyond the requested length.
  int length = ::GetWindowTextLengthA(m_hWnd);
  LPSTR buffer = rString.GetBuffer(length);
  ::GetWindowTextA(m_hWnd, buffer, length + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  // Emptied first, so a missing control leaves an empty string and not the caller's old text.
  rString.Empty();
  HWND item = ::GetDlgItem(m_hWnd, nID);
  if (!item) return 0;
  CWnd::FromHandle(item)->GetWindowText(rString);
  return rString.GetLength();
}

// A RECT is laid out as two POINTs, left/top and right/bottom, so each corner is converted in
// turn; the + 1 steps to the second.
void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
  if (!center)
    center = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
  CRect area;
  // A child is placed in its parent's client coordinates, a top-level window in screen
  // coordinates. With a missing, hidden or minimized owner the work area stands in, since the
  // owner's rectangle would be of no use.
  if (GetStyle() & WS_CHILD) {
    ::GetClientRect(center, &area);
  } else if (center && ::IsWindowVisible(center) && !::IsIconic(center)) {
    ::GetWindowRect(center, &area);
  } else {
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  }
  CRect mine;
  GetWindowRect(&mine);
  int x = area.left + (area.Width() - mine.Width()) / 2;
  int y = area.top + (area.Height() - mine.Height()) / 2;
  if (!(GetStyle() & WS_CHILD)) {
    // A top-level window stays whole on the work area, however large its owner.
    CRect work;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // With a work area from 0 to 1920 and a width of 800, an x of 1500 becomes 1120. The outer max
    // comes last, so a window wider than the area keeps its left edge visible.
    x = std::max(work.left, std::min(x, work.right - mine.Width()));
    y = std::max(work.top, std::min(y, work.bottom - mine.Height()));
  }
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
  return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  if (!hMenu) return nullptr;
  // One wrapper per menu handle and thread, so asking again for the same menu gives the same
  // object.
  thread_local afx::HandleMap<HMENU, CMenu> menus;
  if (CMenu* m = menus.LookupTemporary(hMenu)) return m;
  CMenu* m = new CMenu;
  m->m_hMenu = hMenu;
  menus.SetTemporary(hMenu, m);
  return m;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
  if (!lpszCaption) lpszCaption = AfxGetAppName();
  return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

BOOL CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
  if (CWinApp* app = AfxGetApp()) {
    app->WinHelp(dwData, nCmd);
    return TRUE;
  }
  return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (bOnlyPerm) {
      // Only children with an attached object get the message, handed straight to that object
      // without passing through SendMessage.
      if (CWnd* p = FromHandlePermanent(child)) AfxCallWndProc(p, child, message, wParam, lParam);
    } else {
      ::SendMessageA(child, message, wParam, lParam);
    }
    if (bDeep && ::GetWindow(child, GW_CHILD)) {
      // The walk goes down through plain windows too, so attached objects below them are reached.
      // The walker stands in for the child just for the recursion, and its handle is cleared so
      // that its destructor has no window to deal with.
      CWnd walker(child);
      walker.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
      walker.m_hWnd = nullptr;
    }
  }
}

void CWnd::OnSysColorChange() {
  // Windows sends this message to top-level windows only, so they pass it down. Children do not
  // forward it, or deeper windows would get it several times.
  if (!(GetStyle() & WS_CHILD)) SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
  Default();
}

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                  HICON hIcon) {
  // The name is returned from a buffer the thread shares between calls, so the next call
  // overwrites it; use or copy it before then.
  thread_local char name[96];
  HINSTANCE instance = AfxGetInstanceHandle();
  // The name is built from the arguments, so equal requests lead to the same class, and the lookup
  // below finds it instead of registering it twice.
  if (!hCursor && !hbrBackground && !hIcon)
    std::snprintf(name, sizeof name, "Afx:%p:%x", static_cast<void*>(instance), nClassStyle);
  else
    std::snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(instance),
                  nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                  static_cast<void*>(hIcon));
  WNDCLASSA wc{};
  if (::GetClassInfoA(instance, name, &wc)) return name;
  wc.style = nClassStyle;
  wc.lpfnWndProc = &AfxWndProc;
  wc.hInstance = instance;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.hIcon = hIcon;
  wc.lpszClassName = name;
  if (!::RegisterClassA(&wc)) AfxThrowNotSupportedException();
  return name;
}

namespace afx {
HandleMap<HGDIOBJ, CGdiObject>& GdiMap();
HandleMap<HDC, CDC>& DcMap();
void DeleteTempImageLists();
}  // namespace afx

void afx::FreeTemporary(CWnd* object) {
  // Without its handle the wrapper's destructor leaves the real window untouched.
  object->m_hWnd = nullptr;
  delete object;
}

void afx::FreeTemporary(CMenu* object) {
  object->m_hMenu = nullptr;
  delete object;
}

// Ends the life of the temporary wrappers for windows, device contexts, GDI objects and image
// lists on this thread; CWinThread::OnIdle calls it. Attached objects are not affected.
void AFXAPI AfxDeleteTempMaps() {
  WindowState().windows.FreeTemporaries();
  afx::DcMap().FreeTemporaries();
  afx::GdiMap().FreeTemporaries();
  afx::DeleteTempImageLists();
}
