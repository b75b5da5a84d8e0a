// The pieces every control of this layer shares.
#include "control_support.h"

#include <algorithm>
#include <cctype>

namespace platform::controls {

// Gives the control classes their common helpers for messages to the parent, window text, fonts,
// drawing and text matching. Notifications go out with SendMessageA, so the parent's handler has
// finished by the time they return, and a control without a parent sends nothing. Fonts are
// selected through FontScope, which also serves LineHeight for measuring. Drawing helpers work on
// the caller's DC and leave its selected objects as they were.
void NotifyCommand(HWND hwnd, WORD code) {
  HWND parent = GetParent(hwnd);
  if (parent)
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                 reinterpret_cast<LPARAM>(hwnd));
}

LRESULT NotifyParent(HWND hwnd, UINT code, NMHDR* header) {
  HWND parent = GetParent(hwnd);
  if (!parent) return 0;
  header->hwndFrom = hwnd;
  header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
  header->code = code;
  return SendMessageA(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

LRESULT NotifyParent(HWND hwnd, UINT code) {
  NMHDR header{};
  return NotifyParent(hwnd, code, &header);
}

std::string WindowText(HWND hwnd) {
  int length = GetWindowTextLengthA(hwnd);
  // The extra byte is for the terminator that GetWindowTextA writes: for "abc" the buffer holds 4,
  // the call returns 3 and the resize drops the zero. A failed read gives an empty string.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

DWORD StyleOf(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

RECT ClientRect(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

FontScope::FontScope(HDC dc, HFONT font) : dc_(dc), old_(nullptr) {
  // A null font means the stock GUI font. If nothing gets selected, old_ stays null and the
  // destructor leaves the DC alone.
  if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (font) old_ = SelectObject(dc, font);
}

FontScope::~FontScope() {
  if (old_) SelectObject(dc_, old_);
}

void DrawBitmapCentered(HDC dc, HBITMAP bitmap, const RECT& r) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return;
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ old = SelectObject(memory, bitmap);
  // A bitmap larger than the rectangle overhangs evenly, because the offset turns negative: 20
  // wide in 16 gives -2.
  int x = r.left + ((r.right - r.left) - info.bmWidth) / 2;
  int y = r.top + ((r.bottom - r.top) - info.bmHeight) / 2;
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void DrawSunkenBorder(HDC dc, RECT* r) {
  DrawEdge(dc, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
}

void DrawArrowButton(HDC dc, const RECT& r, Arrow arrow, bool pushed, bool disabled) {
  RECT face = r;
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  int cx = (r.left + r.right) / 2 + (pushed ? 1 : 0);
  int cy = (r.top + r.bottom) / 2 + (pushed ? 1 : 0);
  // A quarter of the shorter side, but at least 2 so that a tiny button still shows an arrow: a 17
  // by 17 face gives 4.
  int size = std::max<int>(2, std::min<int>(r.right - r.left, r.bottom - r.top) / 4);
  POINT p[3];
  switch (arrow) {
    case Arrow::kUp:
      p[0] = {cx - size, cy + size / 2};
      p[1] = {cx + size, cy + size / 2};
      p[2] = {cx, cy - size / 2 - 1};
      break;
    case Arrow::kDown:
      p[0] = {cx - size, cy - size / 2};
      p[1] = {cx + size, cy - size / 2};
      p[2] = {cx, cy + size / 2 + 1};
      break;
    case Arrow::kLeft:
      p[0] = {cx + size / 2, cy - size};
      p[1] = {cx + size / 2, cy + size};
      p[2] = {cx - size / 2 - 1, cy};
      break;
    case Arrow::kRight:
      p[0] = {cx - size / 2, cy - size};
      p[1] = {cx - size / 2, cy + size};
      p[2] = {cx + size / 2 + 1, cy};
      break;
  }
  HBRUSH brush = GetSysColorBrush(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  Polygon(dc, p, 3);
  // The pen has to leave the DC before it is deleted. The system colour brush belongs to the
  // system and is not deleted.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
}

int LineHeight(HWND hwnd, HFONT font) {
  HDC dc = GetDC(hwnd);
  if (!dc) return 13;
  int height = 13;
  {
    // The inner block makes the font leave the DC before the DC is released.
    FontScope scope(dc, font);
    TEXTMETRICA tm{};
    if (GetTextMetricsA(dc, &tm)) height = tm.tmHeight;
  }
  ReleaseDC(hwnd, dc);
  // The edit control divides by this height, so it must stay above zero.
  return height > 0 ? height : 13;
}

int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  if (text.empty()) return 0;
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

bool MatchesText(const std::string& item, const std::string& wanted, bool exact) {
  // This length test keeps the indexing below in range. Without `exact`, "ABC" matches the wanted
  // "ab", and an empty `wanted` matches every item.
  if (exact ? item.size() != wanted.size() : item.size() < wanted.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(item[i])) !=
        std::tolower(static_cast<unsigned char>(wanted[i])))
      return false;
  return true;
}

}  // namespace platform::controls
