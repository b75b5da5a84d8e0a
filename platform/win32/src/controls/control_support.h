// What every control class of this layer shares: its state object kept behind the window's
// extra bytes, notifications to the parent, the font it was given and its text.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "commctrl.h"
#include "platform/internal/dialogs.h"
#include "windows.h"

namespace platform::controls {

// The window extra bytes of every control of this layer: one pointer to its state.
constexpr int kStateExtra = static_cast<int>(sizeof(void*));

// The procedure of a control whose state is a `State`: made at WM_NCCREATE, dropped after
// WM_NCDESTROY. A handler that makes the parent destroy the control still holds its state
// until it returns.
template <class State, LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK StatefulProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* holder = reinterpret_cast<std::shared_ptr<State>*>(GetWindowLongPtrA(hwnd, 0));
  if (!holder && msg == WM_NCCREATE) {
    holder = new std::shared_ptr<State>(std::make_shared<State>());
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(holder));
  }
  if (!holder) return DefWindowProcA(hwnd, msg, wparam, lparam);
  std::shared_ptr<State> state = *holder;
  if (msg == WM_NCDESTROY) {
    LRESULT r = Handle(hwnd, *state, msg, wparam, lparam);
    SetWindowLongPtrA(hwnd, 0, 0);
    delete holder;
    return r;
  }
  // F1 is the system's key: it brings WM_HELP whatever the control does with its other keys.
  if (msg == WM_KEYDOWN && wparam == VK_F1) return DefWindowProcA(hwnd, msg, wparam, lparam);
  return Handle(hwnd, *state, msg, wparam, lparam);
}

// WM_PAINT (through BeginPaint) and WM_PRINTCLIENT (on the DC in wparam) both draw with
// `paint`, which takes the DC.
template <class Paint>
LRESULT PaintMessage(HWND hwnd, UINT msg, WPARAM wparam, Paint paint) {
  PAINTSTRUCT ps;
  HDC dc = msg == WM_PAINT ? BeginPaint(hwnd, &ps) : reinterpret_cast<HDC>(wparam);
  if (dc) paint(dc);
  if (msg == WM_PAINT) EndPaint(hwnd, &ps);
  return 0;
}

// WM_COMMAND with `code` to the parent, from the control's id.
void NotifyCommand(HWND hwnd, WORD code);
// WM_NOTIFY to the parent with the header filled in; returns the parent's answer.
LRESULT NotifyParent(HWND hwnd, UINT code, NMHDR* header);
LRESULT NotifyParent(HWND hwnd, UINT code);

std::string WindowText(HWND hwnd);
DWORD StyleOf(HWND hwnd);
RECT ClientRect(HWND hwnd);

// Selects the control's font (or the dialog font) into `dc` for as long as it lives.
class FontScope {
 public:
  FontScope(HDC dc, HFONT font);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Draws a bitmap centred in `r`.
void DrawBitmapCentered(HDC dc, HBITMAP bitmap, const RECT& r);
// A sunken client edge as the classic look draws around edits and lists.
void DrawSunkenBorder(HDC dc, RECT* r);
// A push-button face with a solid arrow on it, for combo boxes, scroll bars and up-down
// controls.
enum class Arrow { kUp, kDown, kLeft, kRight };
void DrawArrowButton(HDC dc, const RECT& r, Arrow arrow, bool pushed, bool disabled);
// The height of a line of text in the font.
int LineHeight(HWND hwnd, HFONT font);
int TextWidth(HDC dc, const std::string& text);

// Compares as the list controls' searches do: without case, `prefix` only up to its length
// when `exact` is false.
bool MatchesText(const std::string& item, const std::string& wanted, bool exact);

}  // namespace platform::controls
