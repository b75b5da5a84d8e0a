// DefWindowProc: what the system does with a message a window leaves to it.
#include "platform/testing/clock.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Takes a point in screen coordinates and narrows it down in a fixed order: outside, client,
// sizing frame, caption, then what is left. The order carries meaning: the client test runs first,
// so frame bands never claim client pixels.
LRESULT HitTest(const WindowPtr& w, POINT pt) {
  RECT r = ScreenRect(w);
  if (!PtInRect(&r, pt)) return HTNOWHERE;
  RECT c = ScreenClientRect(w);
  if (PtInRect(&c, pt)) return HTCLIENT;
  DWORD style = w->style;
  if (style & WS_THICKFRAME) {
    // Each band is f pixels deep and right and bottom are exclusive: with f = 4 and a window from
    // x = 100 to 500, 100 to 103 is left and 496 to 499 is right. Corners are tested before edges
    // because a corner point satisfies both.
    int f = GetSystemMetrics(SM_CXFRAME);
    bool left = pt.x < r.left + f, right = pt.x >= r.right - f;
    bool top = pt.y < r.top + f, bottom = pt.y >= r.bottom - f;
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared; a plain & would
  // give a merely bordered window a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    int caption_top = r.top + (w->inset.top - GetSystemMetrics(SM_CYCAPTION));
    int caption_bottom = caption_top + GetSystemMetrics(SM_CYCAPTION);
    if (pt.y >= caption_top && pt.y < caption_bottom) {
      int button = GetSystemMetrics(SM_CYCAPTION) - 2;
      int right = r.right - (w->inset.right);
      if ((style & WS_SYSMENU) && pt.x >= right - button) return HTCLOSE;
      if ((style & WS_SYSMENU) && pt.x < r.left + w->inset.left + button) return HTSYSMENU;
      return HTCAPTION;
    }
  }
  if (w->menu && !(style & WS_CHILD)) return HTMENU;
  if ((style & WS_VSCROLL) && pt.x >= c.right) return HTVSCROLL;
  if ((style & WS_HSCROLL) && pt.y >= c.bottom) return HTHSCROLL;
  return HTBORDER;
}

// Turns the class background into a usable brush. Values 1 to 31 stand for colour indices 0 to 30,
// so COLOR_WINDOW + 1 = 6 yields the brush of colour 5. Null stays null, which WM_ERASEBKGND reads
// as nothing to erase with.
HBRUSH ClassBrush(const WindowPtr& w) {
  HBRUSH b = w->cls->background;
  auto v = reinterpret_cast<ULONG_PTR>(b);
  // (HBRUSH)(COLOR_x + 1) names a system colour.
  if (v > 0 && v <= 31) return GetSysColorBrush(static_cast<int>(v - 1));
  return b;
}

// Moves the window with the mouse until the button goes up, as the caption drag does.
void MoveLoop(const WindowPtr& w, POINT start) {
  // This is a nested message loop inside the handling of SC_MOVE: the sender waits until the
  // button goes up, Escape is pressed, the window dies or the thread is told to quit. Other
  // messages are still dispatched meanwhile.
  HWND hwnd = w->hwnd;
  SetCapture(hwnd);
  Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  RECT origin;
  GetWindowRect(hwnd, &origin);
  for (;;) {
    MSG m;
    // GetMessageA returns 0 for WM_QUIT and has by then consumed it. Posting it again with the
    // same exit code lets the outer message loop end too.
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    // Messages dispatched in an earlier round may have destroyed the window, so the handle is
    // tested anew before each use.
    if (!IsWindow(hwnd)) break;
    if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
      // The offset is taken from the start of the drag, not from the previous message, so skipped
      // moves do no harm: start x 50, mouse now 70 and origin.left 100 put the window at 120.
      int dx = m.pt.x - start.x, dy = m.pt.y - start.y;
      RECT now;
      GetWindowRect(hwnd, &now);
      if (now.left != origin.left + dx || now.top != origin.top + dy)
        SetWindowPos(hwnd, nullptr, origin.left + dx, origin.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (m.message == WM_LBUTTONUP) break;  // swallowed: the window never sees the release
      continue;
    }
    if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) break;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  // Dispatched code may have moved the capture to another window or destroyed this one; only a
  // capture still held here is released.
  if (GetCapture() == hwnd) ReleaseCapture();
  if (IsWindow(hwnd)) Send(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

// Default actions are chained through Send, so the window's own procedure sees each step and can
// stop it: releasing the button on the close box sends WM_SYSCOMMAND, that sends WM_CLOSE, and
// that destroys the window. No case holds Lock() while it sends.
extern "C" LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  WindowPtr w = Find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
      if (cs && cs->lpszName) {
        Guard lock(Lock());
        // An ordinal name (0xFF and a resource number) is no text.
        w->text = static_cast<unsigned char>(cs->lpszName[0]) == 0xFF ? "" : cs->lpszName;
      }
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      // The cast fits both forms of the message: when wparam is TRUE, lparam points to
      // NCCALCSIZE_PARAMS, which begins with the window rectangle.
      auto* r = reinterpret_cast<RECT*>(lparam);
      if (r) {
        Guard lock(Lock());
        DefaultNcCalcSize(w, r);
      }
      return 0;
    }
    case WM_NCHITTEST:
      return HitTest(w, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    case WM_SETTEXT: {
      auto* text = reinterpret_cast<const char*>(lparam);
      {
        Guard lock(Lock());
        w->text = text ? text : "";
        if (!w->parent) PublishTopLevel(w);
      }
      // The caption shows the text, so it must be drawn again. The frame is only marked here;
      // nothing is painted under the lock.
      if ((w->style & WS_CAPTION) == WS_CAPTION) {
        Guard lock(Lock());
        w->ncpaint_pending = true;
      }
      return TRUE;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lparam);
      int size = static_cast<int>(wparam);
      if (!buffer || size <= 0) return 0;
      Guard lock(Lock());
      CopyOut(w->text, buffer, size);
      // Measured in the buffer after the copy, so a text cut to fit reports the cut length,
      // whereas WM_GETTEXTLENGTH reports the full one.
      return static_cast<LRESULT>(std::strlen(buffer));
    }
    case WM_GETTEXTLENGTH: {
      Guard lock(Lock());
      return static_cast<LRESULT>(w->text.size());
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command do not belong to the command. SC_MOVE | HTCAPTION is
      // 0xF012 and masks to 0xF010, which is SC_MOVE.
      switch (wparam & 0xFFF0) {
        case SC_CLOSE:
          if (!(w->cls->style & CS_NOCLOSE) && CloseAllowed(w)) Send(hwnd, WM_CLOSE, 0, 0);
          return 0;
        case SC_MINIMIZE:
          ShowWindow(hwnd, SW_MINIMIZE);
          return 0;
        case SC_MAXIMIZE:
          ShowWindow(hwnd, SW_MAXIMIZE);
          return 0;
        case SC_RESTORE:
          ShowWindow(hwnd, SW_RESTORE);
          return 0;
        case SC_MOVE:
          MoveLoop(w, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
          return 0;
        case SC_CONTEXTHELP:
          return 0;
        default:
          return 0;
      }
    case WM_NCLBUTTONDOWN:
      switch (wparam) {
        case HTCAPTION:
          Send(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lparam);
          return 0;
        default:
          return 0;
      }
    case WM_NCLBUTTONUP:
      // Closing waits for the release: the press on HTCLOSE does nothing in WM_NCLBUTTONDOWN.
      if (wparam == HTCLOSE) Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lparam);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (wparam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        Send(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lparam);
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 29 is set while Alt is down. The command goes to the root window, so Alt+F4 in a child
      // control closes the whole top-level window.
      if (wparam == VK_F4 && (lparam & (1 << 29))) {
        Send(Root(w)->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
      }
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_F1) {
        HELPINFO hi{};
        hi.cbSize = sizeof(hi);
        hi.iContextType = HELPINFO_WINDOW;
        hi.iCtrlId = (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
        hi.hItemHandle = hwnd;
        GetCursorPos(&hi.MousePos);
        Send(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
      } else if (wparam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
        // The position (-1, -1) tells the receiver that the menu was asked for by keyboard and
        // that there is no mouse point.
        Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
      } else if (wparam == VK_APPS) {
        Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
      }
      return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
      // Children pass help and context menus up to their parents.
      if ((w->style & WS_CHILD) && w->parent) return Send(w->parent, msg, wparam, lparam);
      return 0;
    case WM_RBUTTONUP: {
      POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // WM_RBUTTONUP carries client coordinates but WM_CONTEXTMENU wants screen ones. The
      // non-client case below already has screen coordinates and passes lparam on unchanged.
      ClientToScreen(hwnd, &pt);
      Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(pt.x, pt.y));
      return 0;
    }
    case WM_NCRBUTTONUP:
      Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lparam);
      return 0;
    case WM_SETCURSOR: {
      // The parent decides first; then the class cursor in the client area, the arrow elsewhere.
      if ((w->style & WS_CHILD) && w->parent)
        if (Send(w->parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
      if (LOWORD(lparam) == HTCLIENT) {
        if (w->cls->cursor) {
          SetCursor(w->cls->cursor);
          return TRUE;
        }
        return FALSE;
      }
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return FALSE;
    }
    case WM_MOUSEACTIVATE:
      if ((w->style & WS_CHILD) && w->parent) {
        LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
        if (r) return r;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The high word is non-zero for a minimized window, which gets no focus. A focus already
      // inside this window is left alone, so activation does not pull it from a child control.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) {
        HWND focus = GetFocus();
        if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) SetFocus(hwnd);
      }
      return 0;
    case WM_NCACTIVATE: {
      Guard lock(Lock());
      w->ncpaint_pending = true;
    }
      return TRUE;
    case WM_ERASEBKGND: {
      HBRUSH b = ClassBrush(w);
      if (!b) return 0;
      RECT r;
      GetClipBox(reinterpret_cast<HDC>(wparam), &r);
      FillRect(reinterpret_cast<HDC>(wparam), &r, b);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty BeginPaint and EndPaint pair validates the update region; without it WM_PAINT
      // would keep coming back.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCPAINT: {
      HDC dc = GetWindowDC(hwnd);
      PaintNonClient(w, dc);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_PRINTCLIENT:
    case WM_PRINT:
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR: {
      // The colours go into the caller's DC and the brush is the result. ControlColor relies on
      // this when the parent returns zero.
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_SETREDRAW: {
      Guard lock(Lock());
      w->redraw_off = !wparam;
      return 0;
    }
    case WM_WINDOWPOSCHANGED: {
      // WM_MOVE and WM_SIZE are derived here, so a window procedure that keeps WM_WINDOWPOSCHANGED
      // to itself does not get them from this path. Both flag tests are negative: a clear bit
      // means a change.
      auto* wp = reinterpret_cast<WINDOWPOS*>(lparam);
      if (!wp) return 0;
      RECT client;
      GetClientRect(hwnd, &client);
      if (!(wp->flags & 0x1000)) {  // the client area moved
        POINT origin;
        {
          Guard lock(Lock());
          origin = POINT{w->rect.left + w->inset.left, w->rect.top + w->inset.top};
        }
        Send(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
      }
      if (!(wp->flags & 0x0800)) {  // the client area changed size
        // Minimized is tested first, so a window with both style bits reports SIZE_MINIMIZED.
        WPARAM type = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
        Send(hwnd, WM_SIZE, type, MAKELPARAM(client.right, client.bottom));
      }
      return 0;
    }
    case WM_GETICON: {
      Guard lock(Lock());
      return reinterpret_cast<LRESULT>(w->icons[wparam == ICON_BIG ? 1 : 0]);
    }
    case WM_SETICON: {
      Guard lock(Lock());
      int i = wparam == ICON_BIG ? 1 : 0;
      HICON old = w->icons[i];
      w->icons[i] = reinterpret_cast<HICON>(lparam);
      // The previous icon goes back to the sender and is not destroyed here.
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_POWERBROADCAST:
      return TRUE;
    case WM_GETMINMAXINFO:
    case WM_GETDLGCODE:
    case WM_NOTIFYFORMAT:
    default:
      return 0;
  }
}
