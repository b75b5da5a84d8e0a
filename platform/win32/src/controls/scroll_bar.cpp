// "ScrollBar": the scroll bar control (SBS_HORZ, SBS_VERT) with its range, page and position,
// arrows and thumb, telling its parent WM_HSCROLL or WM_VSCROLL; and the SetScrollInfo family,
// which keeps the scroll state of a window's own bars for the window to read back.
#include <algorithm>
#include <map>
#include <mutex>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// The stored cbSize and fMask play no part in later calls: Apply and Copy go by the mask in the
// caller's structure. A new control starts with range 0 to 100, page 0 and position 0.
struct ScrollState {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
  UINT arrows_disabled = ESB_ENABLE_BOTH;
  // Nonzero just while a press on an arrow is being reported to the parent; Paint draws that arrow
  // pushed in. A press on the track leaves it 0.
  int pressed = 0;  // the part held down: 1 first arrow, 2 second arrow
};

bool Vertical(HWND hwnd) {
  return (StyleOf(hwnd) & SBS_VERT) != 0;
}

// Keeps a position inside the range less the page, as Windows does.
int Clamp(const SCROLLINFO& info, int pos) {
  // The last position is the one at which the page ends on nMax. With range 0 to 100 and page 10
  // it is 100 - 9 = 91; pages 0 and 1 both give 100.
  int top = info.nMax - std::max<int>(0, static_cast<int>(info.nPage) - 1);
  // The inner max keeps the upper bound from falling below nMin, which std::clamp does not allow.
  // It matters when the range shrinks after the page was set: nMax 5 with page 50 gives top -44,
  // and the position becomes nMin.
  return std::clamp(pos, info.nMin, std::max(info.nMin, top));
}

// Merges the fields named in the caller's mask and returns the position that results, which may
// differ from the one asked for. The order matters: the page is limited by the new range, and the
// position by both. Range 0 to 100, page 10 and position 95 sent together give 91. nTrackPos is
// not taken over.
int Apply(SCROLLINFO& info, const SCROLLINFO& in) {
  if (in.fMask & SIF_RANGE) {
    info.nMin = in.nMin;
    // A reversed range collapses to the single value nMin, so 10 to 5 is kept as 10 to 10 and the
    // page limit below stays at least 1.
    info.nMax = std::max(in.nMin, in.nMax);
  }
  // A page can be no larger than the number of positions: range 0 to 9 with page 50 stores 10,
  // which leaves 0 as the one valid position.
  if (in.fMask & SIF_PAGE)
    info.nPage = std::min<UINT>(in.nPage, static_cast<UINT>(info.nMax - info.nMin + 1));
  if (in.fMask & SIF_POS) info.nPos = in.nPos;
  // Done even without SIF_POS, because a narrower range or a larger page can leave the old
  // position outside the limits.
  info.nPos = Clamp(info, info.nPos);
  return info.nPos;
}

// Writes just the fields asked for in out->fMask and leaves the others as the caller had them, so
// the mask must be set before the call.
void Copy(const SCROLLINFO& info, SCROLLINFO* out) {
  if (out->fMask & SIF_RANGE) {
    out->nMin = info.nMin;
    out->nMax = info.nMax;
  }
  if (out->fMask & SIF_PAGE) out->nPage = info.nPage;
  if (out->fMask & SIF_POS) out->nPos = info.nPos;
  if (out->fMask & SIF_TRACKPOS) out->nTrackPos = info.nTrackPos;
}

void Paint(HWND hwnd, ScrollState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  bool vertical = Vertical(hwnd);
  bool disabled = !IsWindowEnabled(hwnd);
  FillRect(dc, &r, GetSysColorBrush(COLOR_SCROLLBAR));
  int length = vertical ? r.bottom - r.top : r.right - r.left;
  int thick = vertical ? r.right - r.left : r.bottom - r.top;
  // Arrows are square until the bar gets too short, then they share its length. A bar 20 long and
  // 16 thick gets two arrows of 10 and no track, so they never overlap.
  int arrow = std::min(thick, length / 2);
  RECT first = vertical ? RECT{r.left, r.top, r.right, r.top + arrow}
                        : RECT{r.left, r.top, r.left + arrow, r.bottom};
  RECT second = vertical ? RECT{r.left, r.bottom - arrow, r.right, r.bottom}
                         : RECT{r.right - arrow, r.top, r.right, r.bottom};
  DrawArrowButton(dc, first, vertical ? Arrow::kUp : Arrow::kLeft, s.pressed == 1, disabled);
  DrawArrowButton(dc, second, vertical ? Arrow::kDown : Arrow::kRight, s.pressed == 2, disabled);
  int track = length - 2 * arrow;
  int span = s.info.nMax - s.info.nMin + 1;
  // The thumb is at least 8 pixels long, so a track of 8 or less shows the arrows alone, as does a
  // disabled bar.
  if (track <= 8 || span <= 0 || disabled) return;
  // The thumb takes the same share of the track as the page does of the range: track 200, range 0
  // to 99 and page 10 give 20 pixels. The product is 64-bit because large ranges would overflow an
  // int. Without a page the thumb is as long as the bar is thick, limited to the track.
  int thumb =
      s.info.nPage
          ? std::max(8, static_cast<int>(track * static_cast<long long>(s.info.nPage) / span))
          : std::min(thick, track);
  // This is the number of steps between the first and last position Clamp allows, with page 0
  // counted as 1. For 100 values and page 10 it is 90, so position 90 gives offset 180 * 90 / 90 =
  // 180 and a 20-pixel thumb ends exactly at the second arrow of a 200-pixel track. The outer max
  // prevents a division by zero when the page fills the range.
  int free_span = std::max(1, span - std::max(1, static_cast<int>(s.info.nPage)));
  int offset = static_cast<int>(static_cast<long long>(track - thumb) *
                                (s.info.nPos - s.info.nMin) / free_span);
  RECT knob = vertical
                  ? RECT{r.left, r.top + arrow + offset, r.right, r.top + arrow + offset + thumb}
                  : RECT{r.left + arrow + offset, r.top, r.left + arrow + offset + thumb, r.bottom};
  DrawFrameControl(dc, &knob, DFC_BUTTON, DFCS_BUTTONPUSH);
}

// Sends synchronously, so the parent has handled the code by the time this returns. The position
// travels in the high word and is cut to 16 bits. Without a parent nothing is sent.
void Tell(HWND hwnd, WORD code, int pos = 0) {
  HWND parent = GetParent(hwnd);
  if (parent)
    SendMessageA(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// Clicks and keys do not move the position here; they just tell the parent, which is expected to
// answer with SBM_SETPOS or SBM_SETSCROLLINFO.
LRESULT Handle(HWND hwnd, ScrollState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Asks the dialog manager to pass the arrow keys on to the control instead of using them to
      // move the focus.
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as a double click.
    // Handling it as a press keeps fast clicking from losing every other step.
    case WM_LBUTTONDBLCLK: {
      RECT r = ClientRect(hwnd);
      bool vertical = Vertical(hwnd);
      int at = vertical ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
      int length = vertical ? r.bottom : r.right;
      int arrow = std::min<int>(vertical ? r.right : r.bottom, length / 2);
      if ((StyleOf(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
      WORD code;
      if (at < arrow) {
        // The up and left codes have the same values, as do down and right, so one set serves both
        // directions; the message Tell picks carries the direction.
        code = SB_LINEUP;
        s.pressed = 1;
      } else if (at >= length - arrow) {
        code = SB_LINEDOWN;
        s.pressed = 2;
      } else {
        // Gives the start of a proportional thumb without working out its length. With track 200,
        // range 0 to 99, page 10 and position 45 it is 200 * 45 / 100 = 90 past the arrow, the
        // same as Paint's 180 * 45 / 90.
        int span = std::max(1, s.info.nMax - s.info.nMin + 1);
        int thumb_at = arrow + static_cast<int>(static_cast<long long>(length - 2 * arrow) *
                                                (s.info.nPos - s.info.nMin) / span);
        code = at < thumb_at ? SB_PAGEUP : SB_PAGEDOWN;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      Tell(hwnd, code);
      Tell(hwnd, SB_ENDSCROLL);
      s.pressed = 0;
      if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_KEYDOWN:
      switch (wparam) {
        case VK_UP:
        case VK_LEFT:
          Tell(hwnd, SB_LINEUP);
          break;
        case VK_DOWN:
        case VK_RIGHT:
          Tell(hwnd, SB_LINEDOWN);
          break;
        case VK_PRIOR:
          Tell(hwnd, SB_PAGEUP);
          break;
        case VK_NEXT:
          Tell(hwnd, SB_PAGEDOWN);
          break;
        case VK_HOME:
          Tell(hwnd, SB_TOP);
          break;
        case VK_END:
          Tell(hwnd, SB_BOTTOM);
          break;
        default:
          // Returns at once so that a key which scrolls nothing does not send SB_ENDSCROLL either.
          return 0;
      }
      Tell(hwnd, SB_ENDSCROLL);
      return 0;
    // Answers with the previous position, whereas SBM_SETSCROLLINFO answers with the new one.
    case SBM_SETPOS: {
      int old = s.info.nPos;
      s.info.nPos = Clamp(s.info, static_cast<int>(wparam));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case SBM_GETPOS:
      return s.info.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      int old = s.info.nPos;
      s.info.nMin = static_cast<int>(wparam);
      s.info.nMax = std::max(s.info.nMin, static_cast<int>(lparam));
      // The kept position may lie outside the new range, so it is limited again; the answer is
      // still the position from before.
      s.info.nPos = Clamp(s.info, s.info.nPos);
      if (msg == SBM_SETRANGEREDRAW) InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case SBM_GETRANGE:
      if (wparam) *reinterpret_cast<int*>(wparam) = s.info.nMin;
      if (lparam) *reinterpret_cast<int*>(lparam) = s.info.nMax;
      return 0;
    case SBM_ENABLE_ARROWS:
      s.arrows_disabled = static_cast<UINT>(wparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case SBM_SETSCROLLINFO: {
      auto* in = reinterpret_cast<const SCROLLINFO*>(lparam);
      // Without a structure nothing changes and the current position is the answer.
      if (!in) return s.info.nPos;
      int pos = Apply(s.info, *in);
      if (wparam) InvalidateRect(hwnd, nullptr, TRUE);
      return pos;
    }
    case SBM_GETSCROLLINFO: {
      auto* out = reinterpret_cast<SCROLLINFO*>(lparam);
      if (!out) return FALSE;
      Copy(s.info, out);
      return TRUE;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area, so a separate erase would just add flicker.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return StatefulProc<ScrollState, Handle>(hwnd, msg, wparam, lparam);
}

// The state of windows' own scroll bars.
struct WindowBars {
  // Held through the whole of Apply or Copy, so a reader never sees the range of one call mixed
  // with the position of another.
  std::mutex lock;
  // Keyed by window and by SB_HORZ or SB_VERT. Scroll bar controls are not in here; they keep
  // their own ScrollState.
  std::map<std::pair<HWND, int>, SCROLLINFO> bars;
};
WindowBars& Bars() {
  // Created on first use and never deleted, so it stays usable while other static objects are
  // being destroyed at exit.
  static auto* bars = new WindowBars;
  return *bars;
}

bool IsScrollBarControl(HWND hwnd) {
  // Looks at the procedure of the class, not of the window, so a control that has been subclassed
  // on its own still counts.
  return reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC)) == &ScrollBarProc;
}

}  // namespace

void RegisterScrollBar() {
  platform::dialogs::RegisterSystemClass("ScrollBar", ScrollBarProc, CS_DBLCLKS | CS_PARENTDC,
                                         kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls

using namespace platform::controls;

extern "C" {

int WINAPI SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!IsWindow(hwnd) || !info) {
    SetLastError(IsWindow(hwnd) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (bar == SB_CTL) {
    if (!IsScrollBarControl(hwnd)) return 0;
    return static_cast<int>(
        SendMessageA(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  }
  if (bar != SB_HORZ && bar != SB_VERT) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard<std::mutex> guard(Bars().lock);
  // An existing entry is left as it is; a new one starts with range, page and position at 0 before
  // the caller's fields are merged in.
  auto [it, fresh] = Bars().bars.try_emplace({hwnd, bar}, SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL});
  return Apply(it->second, *info);
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  if (!IsWindow(hwnd) || !info) {
    SetLastError(IsWindow(hwnd) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (bar == SB_CTL) {
    if (!IsScrollBarControl(hwnd)) return FALSE;
    return static_cast<BOOL>(
        SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  }
  std::lock_guard<std::mutex> guard(Bars().lock);
  auto it = Bars().bars.find({hwnd, bar});
  // A bar has no entry until SetScrollInfo is first called for it.
  if (it == Bars().bars.end()) {
    SetLastError(1447 /*ERROR_NO_SCROLLBARS*/);
    return FALSE;
  }
  Copy(it->second, info);
  return TRUE;
}

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO before{sizeof(SCROLLINFO), SIF_POS};
  // The old position must be read before the write below replaces it; a failed read counts as 0.
  int old = GetScrollInfo(hwnd, bar, &before) ? before.nPos : 0;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS};
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL WINAPI SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw) {
  // Checked here because SetScrollInfo returns a position, and its 0 could mean either failure or
  // a valid position.
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, min_pos, max_pos, 0, 0, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hwnd, int bar, LPINT min_pos, LPINT max_pos) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE};
  // A failed read gives the range 0 to 0, while the return value tells just whether the window
  // exists.
  if (!GetScrollInfo(hwnd, bar, &info)) info.nMin = info.nMax = 0;
  if (min_pos) *min_pos = info.nMin;
  if (max_pos) *max_pos = info.nMax;
  return IsWindow(hwnd);
}

BOOL WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  DWORD style = StyleOf(hwnd);
  // Values other than SB_HORZ and SB_VERT select both bars, SB_CTL having been dealt with above.
  DWORD bits = (bar == SB_HORZ   ? WS_HSCROLL
                : bar == SB_VERT ? WS_VSCROLL
                                 : WS_HSCROLL | WS_VSCROLL);
  DWORD next = show ? (style | bits) : (style & ~bits);
  if (next != style) {
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(next));
    // Changing the style bits does not recompute the frame; SWP_FRAMECHANGED does, so the client
    // area makes room for the bars or takes it back.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (bar == SB_CTL) return static_cast<BOOL>(SendMessageA(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
  return TRUE;
}

}  // extern "C"
