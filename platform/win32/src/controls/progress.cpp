// "msctls_progress32": a bar from its range and position, stepped or set, in blocks or smooth
// (PBS_SMOOTH).
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

constexpr COLORREF kDefaultColor = 0xFF000000;  // CLR_DEFAULT

// The values one bar keeps between messages. The handlers keep pos at or above low, and at or
// below high whenever high is not below low.
struct ProgressState {
  int low = 0, high = 100, pos = 0, step = 10;
  COLORREF bar = kDefaultColor, background = kDefaultColor;
};

// Draws background, edge and bar in that order, shrinking the rectangle as it goes, so the filled
// length is measured inside the frame.
void Paint(HWND hwnd, ProgressState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  HBRUSH back = s.background == kDefaultColor ? GetSysColorBrush(COLOR_BTNFACE)
                                              : CreateSolidBrush(s.background);
  FillRect(dc, &r, back);
  // Only a brush made here is deleted; one from GetSysColorBrush belongs to the system.
  if (s.background != kDefaultColor) DeleteObject(back);
  DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  InflateRect(&r, -1, -1);
  int span = s.high - s.low;
  // An empty or reversed range would divide by zero or give a negative length, so only the
  // background and edge are drawn. The bar's brush is not made yet, so nothing is left to delete.
  if (span <= 0) return;
  bool vertical = (StyleOf(hwnd) & PBS_VERTICAL) != 0;
  int length = vertical ? r.bottom - r.top : r.right - r.left;
  // The product is taken in 64 bits because length times position can pass the range of int. With
  // length 198, range 0 to 100 and pos 50, filled is 99.
  int filled = static_cast<int>(static_cast<long long>(length) * (s.pos - s.low) / span);
  HBRUSH bar = s.bar == kDefaultColor ? GetSysColorBrush(COLOR_HIGHLIGHT) : CreateSolidBrush(s.bar);
  if (StyleOf(hwnd) & PBS_SMOOTH) {
    RECT done = vertical ? RECT{r.left, r.bottom - filled, r.right, r.bottom}
                         : RECT{r.left, r.top, r.left + filled, r.bottom};
    FillRect(dc, &done, bar);
  } else {
    // Blocks two thirds of the height wide, two pixels apart.
    int thick = vertical ? r.right - r.left : r.bottom - r.top;
    // At least 2 pixels, so a very thin bar still gets visible blocks.
    int block = std::max(2, thick * 2 / 3);
    // A block that starts before filled is drawn whole, cut only at the bar's end. With thick 18 a
    // block is 12 wide and they start at 0, 14, 28; filled 15 therefore draws two, up to 26.
    for (int at = 0; at < filled; at += block + 2) {
      int end = std::min(at + block, length);
      RECT b = vertical ? RECT{r.left, r.bottom - end, r.right, r.bottom - at}
                        : RECT{r.left + at, r.top, r.left + end, r.bottom};
      FillRect(dc, &b, bar);
    }
  }
  if (s.bar != kDefaultColor) DeleteObject(bar);
}

LRESULT SetPos(HWND hwnd, ProgressState& s, int pos) {
  int old = s.pos;
  // std::clamp needs its upper bound not below its lower one, hence the max for a reversed range.
  s.pos = std::clamp(pos, s.low, std::max(s.low, s.high));
  if (s.pos != old) InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

LRESULT Handle(HWND hwnd, ProgressState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      LRESULT old = MAKELONG(static_cast<WORD>(s.low), static_cast<WORD>(s.high));
      if (msg == PBM_SETRANGE) {
        s.low = LOWORD(lparam);
        s.high = HIWORD(lparam);
      } else {
        s.low = static_cast<int>(wparam);
        s.high = static_cast<int>(lparam);
      }
      // The old position may lie outside the new range: pos 80 becomes 50 when the range shrinks
      // to 0 to 50.
      s.pos = std::clamp(s.pos, s.low, std::max(s.low, s.high));
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_GETRANGE: {
      if (lparam) {
        auto* range = reinterpret_cast<PBRANGE*>(lparam);
        range->iLow = s.low;
        range->iHigh = s.high;
      }
      return wparam ? s.low : s.high;
    }
    case PBM_SETPOS:
      return SetPos(hwnd, s, static_cast<int>(wparam));
    case PBM_DELTAPOS:
      // Unlike PBM_STEPIT, a delta stops at the ends of the range and does not wrap.
      return SetPos(hwnd, s, s.pos + static_cast<int>(wparam));
    case PBM_GETPOS:
      return s.pos;
    case PBM_SETSTEP: {
      int old = s.step;
      s.step = static_cast<int>(wparam);
      return old;
    }
    case PBM_STEPIT: {
      int old = s.pos;
      int next = s.pos + s.step;
      // Stepping past the end starts again from the beginning.
      if (next > s.high) next = s.low + (next - s.high);
      if (next < s.low) next = s.high - (s.low - next);
      s.pos = std::clamp(next, s.low, std::max(s.low, s.high));
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_SETBARCOLOR: {
      COLORREF old = s.bar;
      s.bar = static_cast<COLORREF>(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_SETBKCOLOR: {
      COLORREF old = s.background;
      s.background = static_cast<COLORREF>(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so erasing first would only add flicker.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterProgress() {
  platform::dialogs::RegisterSystemClass(PROGRESS_CLASSA, StatefulProc<ProgressState, Handle>,
                                         CS_HREDRAW | CS_VREDRAW, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
