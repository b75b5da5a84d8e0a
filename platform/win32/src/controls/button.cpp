// "Button": push buttons (default or not), check boxes (two and three states, automatic or
// not), radio buttons with their group, group boxes, owner-drawn buttons and bitmap buttons, in
// the classic look. State changes repaint at once, as the pressed look must show while the
// mouse is held.
#include <utility>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

struct ButtonState {
  LONG state = 0;  // BST_ check bits and BST_PUSHED
  HFONT font = nullptr;
  HANDLE image = nullptr;  // BM_SETIMAGE
  WPARAM image_type = IMAGE_BITMAP;
  bool space_down = false;
  bool mouse_down = false;  // pressed by the mouse here: only such a press clicks at the release
};

DWORD Type(HWND hwnd) {
  return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsPush(DWORD type) {
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW ||
         type == BS_USERBUTTON || type == BS_PUSHBOX;
}
bool IsRadio(DWORD type) {
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsCheck(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
         type == BS_AUTO3STATE;
}

void Paint(HWND hwnd, ButtonState& s, HDC dc, UINT action);

// Repaints now: the owner of an owner-drawn button sees each state change as it happens. A paint
// still due stays due: the parent may yet erase over the button before it comes.
void Repaint(HWND hwnd, ButtonState& s, UINT action) {
  if (!IsWindowVisible(hwnd)) return;
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  Paint(hwnd, s, dc, action);
  ReleaseDC(hwnd, dc);
}

void SetState(HWND hwnd, ButtonState& s, LONG state) {
  if (s.state == state) return;
  bool pushed_changed = ((s.state ^ state) & BST_PUSHED) != 0;
  s.state = state;
  Repaint(hwnd, s, pushed_changed ? ODA_SELECT : ODA_DRAWENTIRE);
}

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  SetState(hwnd, s, pushed ? (s.state | BST_PUSHED) : (s.state & ~BST_PUSHED));
}

void Clicked(HWND hwnd, ButtonState& s) {
  DWORD type = Type(hwnd);
  if (type == BS_AUTOCHECKBOX) {
    SetState(hwnd, s, (s.state & ~3) | ((s.state & BST_CHECKED) ? 0 : BST_CHECKED));
  } else if (type == BS_AUTO3STATE) {
    SetState(hwnd, s, (s.state & ~3) | (((s.state & 3) + 1) % 3));
  } else if (type == BS_AUTORADIOBUTTON) {
    // Checking one radio button of a group clears the others.
    HWND parent = GetParent(hwnd);
    HWND c = GetNextDlgGroupItem(parent, hwnd, FALSE);
    for (int guard = 0; c && c != hwnd && guard < 1024; ++guard) {
      if ((StyleOf(c) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
          SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
      c = GetNextDlgGroupItem(parent, c, FALSE);
    }
    SetState(hwnd, s, (s.state & ~3) | BST_CHECKED);
  }
  NotifyCommand(hwnd, BN_CLICKED);
}

void DrawLabel(HWND hwnd, ButtonState& s, HDC dc, RECT r, UINT align, bool disabled) {
  DWORD style = StyleOf(hwnd);
  if ((style & BS_BITMAP) && s.image && s.image_type == IMAGE_BITMAP) {
    DrawBitmapCentered(dc, static_cast<HBITMAP>(s.image), r);
    return;
  }
  if ((style & BS_ICON) && s.image) return;  // icons are kept, not drawn
  std::string text = WindowText(hwnd);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  UINT flags = align | DT_VCENTER;
  if (style & BS_MULTILINE)
    flags |= DT_WORDBREAK;
  else
    flags |= DT_SINGLELINE;
  if ((style & BS_CENTER) == BS_LEFT) flags = (flags & ~(DT_CENTER | DT_RIGHT)) | DT_LEFT;
  if ((style & BS_CENTER) == BS_RIGHT) flags = (flags & ~(DT_CENTER | DT_LEFT)) | DT_RIGHT;
  if ((style & BS_CENTER) == BS_CENTER) flags = (flags & ~(DT_LEFT | DT_RIGHT)) | DT_CENTER;
  DrawTextA(dc, text.c_str(), -1, &r, flags);
  if (GetFocus() == hwnd && !text.empty()) {
    RECT focus = r;
    InflateRect(&focus, -1, -1);
    if (IsPush(Type(hwnd)) || (style & BS_PUSHLIKE)) DrawFocusRect(dc, &focus);
  }
}

void Paint(HWND hwnd, ButtonState& s, HDC dc, UINT action) {
  RECT r = ClientRect(hwnd);
  DWORD style = StyleOf(hwnd);
  DWORD type = style & BS_TYPEMASK;
  bool disabled = !IsWindowEnabled(hwnd);
  bool pushed = (s.state & BST_PUSHED) != 0;
  if (type == BS_OWNERDRAW) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = action;
    dis.itemState = (pushed ? ODS_SELECTED : 0) | (disabled ? ODS_DISABLED : 0) |
                    (GetFocus() == hwnd ? ODS_FOCUS : 0);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    platform::dialogs::SendDrawItem(hwnd, &dis);
    return;
  }
  FontScope font(dc, s.font);
  HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLORBTN);
  bool push_look = IsPush(type) || ((style & BS_PUSHLIKE) && (IsCheck(type) || IsRadio(type)));
  if (push_look) {
    RECT face = r;
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    bool sunk = pushed || ((style & BS_PUSHLIKE) && (s.state & BST_CHECKED));
    if (type == BS_DEFPUSHBUTTON) {
      FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
      InflateRect(&face, -1, -1);
    }
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (sunk ? DFCS_PUSHED : 0));
    InflateRect(&face, -2, -2);
    if (sunk) OffsetRect(&face, 1, 1);
    DrawLabel(hwnd, s, dc, face, DT_CENTER, disabled);
    return;
  }
  FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  if (type == BS_GROUPBOX) {
    std::string text = WindowText(hwnd);
    int height = LineHeight(hwnd, s.font);
    RECT frame = r;
    frame.top += height / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!text.empty()) {
      RECT label{r.left + 8, r.top, r.left + 8 + TextWidth(dc, text) + 4, r.top + height};
      if (label.right > r.right - 8) label.right = r.right - 8;
      FillRect(dc, &label, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
      label.left += 2;
      DrawTextA(dc, text.c_str(), -1, &label, DT_LEFT | DT_SINGLELINE);
    }
    return;
  }
  // Check boxes and radio buttons: the box, then the label beside it.
  constexpr int kBox = 13;
  bool left_text = (style & BS_LEFTTEXT) != 0;
  int top = r.top + (r.bottom - r.top - kBox) / 2;
  RECT mark = left_text ? RECT{r.right - kBox, top, r.right, top + kBox}
                        : RECT{r.left, top, r.left + kBox, top + kBox};
  UINT flags = IsRadio(type) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if ((s.state & 3) == BST_CHECKED) flags |= DFCS_CHECKED;
  if ((s.state & 3) == BST_INDETERMINATE) flags |= DFCS_CHECKED | DFCS_INACTIVE;
  if (pushed) flags |= DFCS_PUSHED;
  if (disabled) flags |= DFCS_INACTIVE;
  DrawFrameControl(dc, &mark, DFC_BUTTON, flags);
  RECT label = left_text ? RECT{r.left, r.top, r.right - kBox - 4, r.bottom}
                         : RECT{r.left + kBox + 4, r.top, r.right, r.bottom};
  DrawLabel(hwnd, s, dc, label, left_text ? DT_RIGHT : DT_LEFT, disabled);
  if (GetFocus() == hwnd) {
    std::string text = WindowText(hwnd);
    if (!text.empty()) {
      RECT focus = label;
      focus.right = std::min<LONG>(label.right, label.left + TextWidth(dc, text) + 2);
      int h = LineHeight(hwnd, s.font);
      focus.top = label.top + (label.bottom - label.top - h) / 2;
      focus.bottom = focus.top + h;
      OffsetRect(&focus, -1, 0);
      DrawFocusRect(dc, &focus);
    }
  }
}

bool DoubleClickNotifies(HWND hwnd) {
  DWORD type = Type(hwnd);
  return IsRadio(type) || type == BS_OWNERDRAW || (StyleOf(hwnd) & BS_NOTIFY);
}

LRESULT Handle(HWND hwnd, ButtonState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD type = Type(hwnd);
  switch (msg) {
    case WM_GETDLGCODE:
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      // An owner-drawn button never becomes the default one: its style stays its owner's.
      if (type == BS_OWNERDRAW) return DLGC_BUTTON;
      if (IsPush(type)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      if (DoubleClickNotifies(hwnd)) {
        NotifyCommand(hwnd, BN_DOUBLECLICKED);
        return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      // A pressed button holds the mouse until the release.
      SetCapture(hwnd);
      if (GetFocus() != hwnd) SetFocus(hwnd);
      SetPushed(hwnd, s, true);
      s.mouse_down = true;
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == hwnd) {
        RECT r = ClientRect(hwnd);
        POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        SetPushed(hwnd, s, PtInRect(&r, pt) != FALSE);
      }
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != hwnd) return 0;
      RECT r = ClientRect(hwnd);
      POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      bool inside = PtInRect(&r, pt) != FALSE;
      const bool pressed_here = std::exchange(s.mouse_down, false);
      SetPushed(hwnd, s, false);
      ReleaseCapture();
      if (inside && pressed_here && IsWindow(hwnd)) Clicked(hwnd, s);
      return 0;
    }
    case WM_CAPTURECHANGED:
      s.mouse_down = false;
      SetPushed(hwnd, s, false);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE) {
        s.space_down = true;
        SetPushed(hwnd, s, true);
        return 0;
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_KEYUP:
      if (wparam == VK_SPACE && s.space_down) {
        s.space_down = false;
        bool was_pushed = (s.state & BST_PUSHED) != 0;
        SetPushed(hwnd, s, false);
        if (was_pushed) Clicked(hwnd, s);
        return 0;
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CHAR:
      return 0;
    case WM_SETFOCUS:
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_SETFOCUS);
      Repaint(hwnd, s, ODA_FOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.space_down = false;
      if (s.state & BST_PUSHED) SetPushed(hwnd, s, false);
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyCommand(hwnd, BN_KILLFOCUS);
      Repaint(hwnd, s, ODA_FOCUS);
      return 0;
    case BM_CLICK:
      if (!IsWindowEnabled(hwnd)) return 0;
      SetPushed(hwnd, s, true);
      SetPushed(hwnd, s, false);
      Clicked(hwnd, s);
      return 0;
    case BM_GETCHECK:
      return IsCheck(type) || IsRadio(type) || type == BS_PUSHBUTTON ? (s.state & 3) : 0;
    case BM_SETCHECK: {
      if (!IsCheck(type) && !IsRadio(type)) return 0;
      LONG check = static_cast<LONG>(wparam & 3);
      if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
        check = BST_CHECKED;
      SetState(hwnd, s, (s.state & ~3) | check);
      if (IsRadio(type)) {
        // The checked radio button is its group's tab stop.
        DWORD style = StyleOf(hwnd);
        DWORD next = check ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (next != style) SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(next));
      }
      return 0;
    }
    case BM_GETSTATE:
      return s.state | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(hwnd, s, wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      DWORD style = StyleOf(hwnd);
      if (type == BS_OWNERDRAW) wparam = (wparam & ~BS_TYPEMASK) | BS_OWNERDRAW;
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0xFFFFu) | (wparam & 0xFFFF)));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case BM_SETIMAGE: {
      if (wparam != IMAGE_BITMAP && wparam != IMAGE_ICON) return 0;
      HANDLE old = s.image;
      s.image = reinterpret_cast<HANDLE>(lparam);
      s.image_type = wparam;
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
      return wparam == s.image_type ? reinterpret_cast<LRESULT>(s.image) : 0;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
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
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc, ODA_DRAWENTIRE); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterButton() {
  platform::dialogs::RegisterSystemClass("Button", StatefulProc<ButtonState, Handle>,
                                         CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
                                         kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
