// "Static": text labels (left, centred, right, simple, without word wrap), icons and bitmaps,
// owner-drawn statics, the black, grey and white rectangles and frames and the etched lines.
// Without SS_NOTIFY a static is transparent to the mouse; with it, it tells its parent of
// clicks and double clicks.
#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// The font and image are handles set by messages and are not deleted here. SetImage hands the
// previous image back, so the sender can dispose of it.
struct StaticState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
  UINT image_type = IMAGE_BITMAP;
};

DWORD Type(DWORD style) {
  // The types are numbers, not separate bits, so they have to be compared after masking. SS_ICON
  // is 3, for example, and a bit test would find both SS_CENTER (1) and SS_RIGHT (2) in it.
  return style & SS_TYPEMASK;
}

// Resizes the control to the bitmap's pixel size while its position and z-order stay put. A null
// handle, or one GetObjectA cannot describe as a bitmap, changes nothing.
void FitToBitmap(HWND hwnd, HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return;
  // With either of these styles the control keeps the size it was given.
  if (StyleOf(hwnd) & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)) return;
  SetWindowPos(hwnd, nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Owner-drawn, rectangle, frame and etched types finish inside the first switch. The rest share a
// background and an optional sunken edge, and then show a bitmap, nothing more, or text.
void Paint(HWND hwnd, StaticState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  DWORD style = StyleOf(hwnd);
  DWORD type = Type(style);
  switch (type) {
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_STATIC;
      dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED;
      dis.hwndItem = hwnd;
      dis.hDC = dc;
      dis.rcItem = r;
      // The owner gets the full client rectangle and does all the drawing; neither background nor
      // text is added afterwards.
      platform::dialogs::SendDrawItem(hwnd, &dis);
      return;
    }
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
      // The names say black, grey and white, but the colours are the system's dark shadow, shadow
      // and highlight, so they follow the colour scheme.
      int color = type == SS_BLACKRECT  ? COLOR_3DDKSHADOW
                  : type == SS_GRAYRECT ? COLOR_3DSHADOW
                                        : COLOR_3DHILIGHT;
      FillRect(dc, &r, GetSysColorBrush(color));
      return;
    }
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
      int color = type == SS_BLACKFRAME  ? COLOR_3DDKSHADOW
                  : type == SS_GRAYFRAME ? COLOR_3DSHADOW
                                         : COLOR_3DHILIGHT;
      // Draws just the border, leaving the interior as it was.
      FrameRect(dc, &r, GetSysColorBrush(color));
      return;
    }
    case SS_ETCHEDHORZ:
      DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
      return;
    case SS_ETCHEDVERT:
      DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT);
      return;
    case SS_ETCHEDFRAME:
      DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
      return;
    default:
      break;
  }
  // Comes before any text is drawn, since whoever answers WM_CTLCOLORSTATIC may also set text
  // colours on this device context. Without a brush the button face colour is used.
  HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
  FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  // BF_ADJUST shrinks r by the edge, so the bitmap or text that follows stays inside it.
  if (style & SS_SUNKEN) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (type == SS_BITMAP) {
    if (s.image && s.image_type == IMAGE_BITMAP)
      DrawBitmapCentered(dc, static_cast<HBITMAP>(s.image), r);
    return;
  }
  if (type == SS_ICON || type == SS_ENHMETAFILE) return;  // kept, not drawn
  FontScope font(dc, s.font);
  std::string text = WindowText(hwnd);
  SetBkMode(dc, TRANSPARENT);
  // Set after the colour message so that the grey of a disabled control wins over a colour chosen
  // in answer to it.
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  UINT flags = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  switch (type) {
    case SS_CENTER:
      flags |= DT_CENTER | DT_WORDBREAK;
      break;
    case SS_RIGHT:
      flags |= DT_RIGHT | DT_WORDBREAK;
      break;
    case SS_SIMPLE:
      flags |= DT_LEFT | DT_SINGLELINE;
      break;
    case SS_LEFTNOWORDWRAP:
      flags |= DT_LEFT | DT_EXPANDTABS;
      break;
    // Takes SS_LEFT and any type not named above.
    default:
      flags |= DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
      break;
  }
  // DrawTextA centres vertically only in single-line mode, so word wrapping has to be dropped. A
  // centred label goes from DT_CENTER | DT_WORDBREAK to DT_CENTER | DT_SINGLELINE | DT_VCENTER.
  if (style & SS_CENTERIMAGE) flags = (flags & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if (style & SS_ENDELLIPSIS) flags |= DT_END_ELLIPSIS;
  if (style & SS_PATHELLIPSIS) flags |= DT_PATH_ELLIPSIS;
  if (style & SS_WORDELLIPSIS) flags |= DT_WORD_ELLIPSIS;
  DrawTextA(dc, text.c_str(), -1, &r, flags);
}

// Serves both STM_SETICON and STM_SETIMAGE. There is one slot for all kinds, so setting an icon
// replaces a bitmap, and the old handle is returned whatever its kind.
LRESULT SetImage(HWND hwnd, StaticState& s, UINT type, HANDLE image) {
  HANDLE old = s.image;
  s.image = image;
  s.image_type = type;
  // Both the image and the control must be of the bitmap kind; a bitmap given to a text label is
  // stored without resizing it.
  if (type == IMAGE_BITMAP && Type(StyleOf(hwnd)) == SS_BITMAP)
    FitToBitmap(hwnd, static_cast<HBITMAP>(image));
  InvalidateRect(hwnd, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT Handle(HWND hwnd, StaticState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD style = StyleOf(hwnd);
  switch (msg) {
    case WM_NCHITTEST:
      // HTTRANSPARENT makes the system offer the mouse message to the windows of the same thread
      // underneath, so clicks on a plain label reach what lies behind it.
      return (style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_LBUTTONDOWN:
      if (style & SS_NOTIFY) NotifyCommand(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (style & SS_NOTIFY) NotifyCommand(hwnd, STN_DBLCLK);
      return 0;
    case WM_ENABLE:
      // WM_ENABLE carries the new state in wparam, nonzero meaning enabled.
      if (style & SS_NOTIFY) NotifyCommand(hwnd, wparam ? STN_ENABLE : STN_DISABLE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT: {
      // The default procedure must store the text first, because the repaint reads it back with
      // WindowText.
      LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case STM_SETICON:
      return SetImage(hwnd, s, IMAGE_ICON, reinterpret_cast<HANDLE>(wparam));
    case STM_GETICON:
      // Answers 0 when the stored image is of another kind, so a bitmap handle is never returned
      // as an icon.
      return s.image_type == IMAGE_ICON ? reinterpret_cast<LRESULT>(s.image) : 0;
    case STM_SETIMAGE:
      // wparam is unsigned, so this one comparison limits it to 0 through 3. An unknown kind
      // leaves the stored image alone.
      if (wparam > 3 /*IMAGE_ENHMETAFILE*/) return 0;
      return SetImage(hwnd, s, static_cast<UINT>(wparam), reinterpret_cast<HANDLE>(lparam));
    case STM_GETIMAGE:
      return s.image_type == wparam ? reinterpret_cast<LRESULT>(s.image) : 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterStatic() {
  platform::dialogs::RegisterSystemClass("Static", StatefulProc<StaticState, Handle>,
                                         CS_DBLCLKS | CS_PARENTDC, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
