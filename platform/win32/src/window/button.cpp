// A minimal "Button" class so that dialogs work before the standard controls arrive: push
// buttons (default or not) that send BN_CLICKED, check boxes and radio buttons that keep a
// check mark, and owner-drawn buttons that ask their parent to draw. The controls layer
// replaces this class with its own (platform::dialogs::RegisterSystemClass).
#include "platform/internal/dialogs.h"
#include "window_internal.h"

namespace platform::window {

void RegisterStaticClass();

namespace {

// Window extra bytes of a button: state word, then the font.
constexpr int kStateOffset = 0;
constexpr int kFontOffset = 8;
constexpr int kButtonExtra = 16;

DWORD Type(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}
LONG State(HWND hwnd) {
  return GetWindowLongA(hwnd, kStateOffset);
}
void SetState(HWND hwnd, LONG state) {
  if (State(hwnd) == state) return;
  SetWindowLongA(hwnd, kStateOffset, state);
  InvalidateRect(hwnd, nullptr, TRUE);
}

bool IsPush(DWORD type) {
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW ||
         type == BS_USERBUTTON || type == BS_PUSHBOX;
}

void Notify(HWND hwnd, WORD code) {
  HWND parent = GetParent(hwnd);
  if (parent)
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                 reinterpret_cast<LPARAM>(hwnd));
}

void Clicked(HWND hwnd) {
  DWORD type = Type(hwnd);
  LONG state = State(hwnd);
  if (type == BS_AUTOCHECKBOX) {
    SetState(hwnd, (state & ~3) | ((state & BST_CHECKED) ? 0 : BST_CHECKED));
  } else if (type == BS_AUTO3STATE) {
    SetState(hwnd, (state & ~3) | (((state & 3) + 1) % 3));
  } else if (type == BS_AUTORADIOBUTTON) {
    // Checking one radio button of a group clears the others.
    HWND parent = GetParent(hwnd);
    HWND c = GetNextDlgGroupItem(parent, hwnd, FALSE);
    for (int guard = 0; c && c != hwnd && guard < 256; ++guard) {
      if (Type(c) == BS_AUTORADIOBUTTON) SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
      c = GetNextDlgGroupItem(parent, c, FALSE);
    }
    SetState(hwnd, (State(hwnd) & ~3) | BST_CHECKED);
  }
  Notify(hwnd, BN_CLICKED);
}

void Paint(HWND hwnd, HDC dc) {
  RECT r;
  GetClientRect(hwnd, &r);
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  DWORD type = style & BS_TYPEMASK;
  LONG state = State(hwnd);
  bool disabled = (style & WS_DISABLED) != 0;
  if (type == BS_OWNERDRAW) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ((state & BST_PUSHED) ? ODS_SELECTED : 0) | (disabled ? ODS_DISABLED : 0) |
                    (GetFocus() == hwnd ? ODS_FOCUS : 0);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    platform::dialogs::SendDrawItem(hwnd, &dis);
    return;
  }
  HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLORBTN);
  FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kFontOffset));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  char text[512];
  GetWindowTextA(hwnd, text, sizeof(text));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  if (IsPush(type)) {
    RECT face = r;
    if (type == BS_DEFPUSHBUTTON) {
      FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
      InflateRect(&face, -1, -1);
    }
    DrawFrameControl(dc, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((state & BST_PUSHED) ? DFCS_PUSHED : 0));
    if (state & BST_PUSHED) OffsetRect(&face, 1, 1);
    DrawTextA(dc, text, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (type == BS_GROUPBOX) {
    RECT frame = r;
    frame.top += 6;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT label{r.left + 8, r.top, r.right - 8, r.top + 14};
    DrawTextA(dc, text, -1, &label, DT_LEFT | DT_SINGLELINE);
  } else {
    int box = 13;
    RECT mark{r.left, r.top + (r.bottom - r.top - box) / 2, r.left + box,
              r.top + (r.bottom - r.top - box) / 2 + box};
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    UINT flags = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (state & BST_CHECKED) flags |= DFCS_CHECKED;
    DrawFrameControl(dc, &mark, DFC_BUTTON, flags);
    RECT label{r.left + box + 4, r.top, r.right, r.bottom};
    DrawTextA(dc, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  if (old) SelectObject(dc, old);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD type = Type(hwnd);
  switch (msg) {
    case WM_GETDLGCODE:
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (IsPush(type)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      // A pressed button holds the mouse until the release.
      SetCapture(hwnd);
      SetFocus(hwnd);
      SetState(hwnd, State(hwnd) | BST_PUSHED);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        LONG s = State(hwnd);
        SetState(hwnd, PtInRect(&r, pt) ? (s | BST_PUSHED) : (s & ~BST_PUSHED));
      }
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != hwnd) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      bool inside = PtInRect(&r, pt) != FALSE;
      SetState(hwnd, State(hwnd) & ~BST_PUSHED);
      ReleaseCapture();
      if (inside && IsWindow(hwnd)) Clicked(hwnd);
      return 0;
    }
    case WM_CAPTURECHANGED:
      SetState(hwnd, State(hwnd) & ~BST_PUSHED);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE) {
        SetState(hwnd, State(hwnd) | BST_PUSHED);
        return 0;
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_KEYUP:
      if (wparam == VK_SPACE && (State(hwnd) & BST_PUSHED)) {
        SetState(hwnd, State(hwnd) & ~BST_PUSHED);
        Clicked(hwnd);
        return 0;
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (!IsWindowEnabled(hwnd)) return 0;
      Clicked(hwnd);
      return 0;
    case BM_GETCHECK:
      return State(hwnd) & 3;
    case BM_SETCHECK:
      SetState(hwnd, (State(hwnd) & ~3) | static_cast<LONG>(wparam & 3));
      return 0;
    case BM_GETSTATE:
      return State(hwnd) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetState(hwnd, wparam ? (State(hwnd) | BST_PUSHED) : (State(hwnd) & ~BST_PUSHED));
      return 0;
    case BM_SETSTYLE: {
      DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0xFFFFu) | (wparam & 0xFFFF)));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_SETFONT:
      SetWindowLongPtrA(hwnd, kFontOffset, static_cast<LONG_PTR>(wparam));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrA(hwnd, kFontOffset);
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) Paint(hwnd, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

void RegisterSystemClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::dialogs::RegisterSystemClass("#32770", DefDlgProcA, CS_DBLCLKS | CS_SAVEBITS, 32,
                                           nullptr, nullptr);
    platform::dialogs::RegisterSystemClass("Button", ButtonProc,
                                           CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
                                           kButtonExtra, nullptr, nullptr);
    RegisterStaticClass();
  });
}

}  // namespace platform::window
