// "msctls_updown32": two arrows that move a position within a range (UDM_SETRANGE takes the
// upper bound in the low word), asking the parent first (UDN_DELTAPOS), then telling it with
// WM_VSCROLL or WM_HSCROLL, and writing the position into its buddy (UDS_SETBUDDYINT).
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

struct UpDownState {
  int lower = 100, upper = 0;  // the range of Windows' up-down control before UDM_SETRANGE
  int pos = 0;
  HWND buddy = nullptr;
  int base = 10;
  std::vector<UDACCEL> accels{{0, 1}};
  int pressed = 0;  // 1 up, 2 down
};

bool Horizontal(HWND hwnd) {
  return (StyleOf(hwnd) & UDS_HORZ) != 0;
}

void ShowInBuddy(HWND hwnd, UpDownState& s) {
  if (!s.buddy || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return;
  char text[32];
  if (s.base == 16)
    wsprintfA(text, "0x%04X", s.pos);
  else if (StyleOf(hwnd) & UDS_NOTHOUSANDS || std::abs(s.pos) < 1000)
    wsprintfA(text, "%d", s.pos);
  else {
    // Thousands separated as the user's locale does by default.
    std::string digits = std::to_string(std::abs(s.pos)), out;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (i && (digits.size() - i) % 3 == 0) out += ',';
      out += digits[i];
    }
    wsprintfA(text, "%s%s", s.pos < 0 ? "-" : "", out.c_str());
  }
  SetWindowTextA(s.buddy, text);
}

// The buddy's number, when it holds one.
bool ReadBuddy(HWND hwnd, UpDownState& s) {
  if (!s.buddy || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return true;
  std::string text = WindowText(s.buddy), digits;
  for (char c : text)
    if (c != ',') digits += c;
  if (digits.empty()) return false;
  char* end = nullptr;
  long value = std::strtol(digits.c_str(), &end, s.base == 16 ? 16 : 10);
  if (!end || *end) return false;
  int lo = std::min(s.lower, s.upper), hi = std::max(s.lower, s.upper);
  if (value < lo || value > hi) return false;
  s.pos = static_cast<int>(value);
  return true;
}

void Step(HWND hwnd, UpDownState& s, bool up) {
  ReadBuddy(hwnd, s);
  // "Up" moves towards the upper bound, whichever way round the range is.
  int delta = (s.upper >= s.lower) == up ? 1 : -1;
  delta *= static_cast<int>(s.accels.empty() ? 1 : s.accels[0].nInc);
  NMUPDOWN nm{};
  nm.iPos = s.pos;
  nm.iDelta = delta;
  if (NotifyParent(hwnd, UDN_DELTAPOS, &nm.hdr)) return;
  if (!IsWindow(hwnd)) return;
  int lo = std::min(s.lower, s.upper), hi = std::max(s.lower, s.upper);
  int next = s.pos + nm.iDelta;
  if (next > hi) next = (StyleOf(hwnd) & UDS_WRAP) ? lo : hi;
  if (next < lo) next = (StyleOf(hwnd) & UDS_WRAP) ? hi : lo;
  s.pos = next;
  ShowInBuddy(hwnd, s);
  HWND parent = GetParent(hwnd);
  UINT msg = Horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL;
  if (parent) {
    SendMessageA(parent, msg, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s.pos)),
                 reinterpret_cast<LPARAM>(hwnd));
    SendMessageA(parent, msg, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(s.pos)),
                 reinterpret_cast<LPARAM>(hwnd));
  }
}

void AttachTo(HWND hwnd, UpDownState& s, HWND buddy) {
  s.buddy = buddy;
  if (!buddy) return;
  DWORD style = StyleOf(hwnd);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  // Sits beside its buddy, inside the buddy's old width.
  HWND parent = GetParent(hwnd);
  RECT b, self;
  GetWindowRect(buddy, &b);
  GetWindowRect(hwnd, &self);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
  int width = self.right - self.left;
  if (style & UDS_ALIGNRIGHT) {
    SetWindowPos(buddy, nullptr, 0, 0, b.right - b.left - width, b.bottom - b.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(hwnd, nullptr, b.right - width, b.top, width, b.bottom - b.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(buddy, nullptr, b.left + width, b.top, b.right - b.left - width, b.bottom - b.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(hwnd, nullptr, b.left, b.top, width, b.bottom - b.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Paint(HWND hwnd, UpDownState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  bool disabled = !IsWindowEnabled(hwnd);
  if (Horizontal(hwnd)) {
    int mid = (r.left + r.right) / 2;
    DrawArrowButton(dc, RECT{r.left, r.top, mid, r.bottom}, Arrow::kLeft, s.pressed == 2, disabled);
    DrawArrowButton(dc, RECT{mid, r.top, r.right, r.bottom}, Arrow::kRight, s.pressed == 1,
                    disabled);
  } else {
    int mid = (r.top + r.bottom) / 2;
    DrawArrowButton(dc, RECT{r.left, r.top, r.right, mid}, Arrow::kUp, s.pressed == 1, disabled);
    DrawArrowButton(dc, RECT{r.left, mid, r.right, r.bottom}, Arrow::kDown, s.pressed == 2,
                    disabled);
  }
}

LRESULT Handle(HWND hwnd, UpDownState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE:
      if (StyleOf(hwnd) & UDS_AUTOBUDDY) AttachTo(hwnd, s, GetWindow(hwnd, GW_HWNDPREV));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      RECT r = ClientRect(hwnd);
      bool up = Horizontal(hwnd) ? GET_X_LPARAM(lparam) >= r.right / 2
                                 : GET_Y_LPARAM(lparam) < r.bottom / 2;
      s.pressed = up ? 1 : 2;
      InvalidateRect(hwnd, nullptr, TRUE);
      Step(hwnd, s, up);
      return 0;
    }
    case WM_LBUTTONUP:
      s.pressed = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_KEYDOWN:
      if ((StyleOf(hwnd) & UDS_ARROWKEYS) && (wparam == VK_UP || wparam == VK_DOWN))
        Step(hwnd, s, wparam == VK_UP);
      return 0;
    case UDM_SETRANGE:
      s.upper = static_cast<short>(LOWORD(lparam));
      s.lower = static_cast<short>(HIWORD(lparam));
      return 0;
    case UDM_SETRANGE32:
      s.lower = static_cast<int>(wparam);
      s.upper = static_cast<int>(lparam);
      return 0;
    case UDM_GETRANGE:
      return MAKELONG(static_cast<WORD>(s.upper), static_cast<WORD>(s.lower));
    case UDM_GETRANGE32:
      if (wparam) *reinterpret_cast<int*>(wparam) = s.lower;
      if (lparam) *reinterpret_cast<int*>(lparam) = s.upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = s.pos;
      int want = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lparam)) : static_cast<int>(lparam);
      s.pos = std::clamp(want, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
      ShowInBuddy(hwnd, s);
      return old;
    }
    case UDM_GETPOS: {
      bool ok = ReadBuddy(hwnd, s);
      return MAKELONG(static_cast<WORD>(s.pos), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
      bool ok = ReadBuddy(hwnd, s);
      if (lparam) *reinterpret_cast<BOOL*>(lparam) = ok ? FALSE : TRUE;
      return s.pos;
    }
    case UDM_SETBUDDY: {
      HWND old = s.buddy;
      AttachTo(hwnd, s, reinterpret_cast<HWND>(wparam));
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(s.buddy);
    case UDM_SETBASE: {
      if (wparam != 10 && wparam != 16) return 0;
      int old = s.base;
      s.base = static_cast<int>(wparam);
      return old;
    }
    case UDM_GETBASE:
      return s.base;
    case UDM_SETACCEL: {
      auto* accels = reinterpret_cast<const UDACCEL*>(lparam);
      if (!accels || wparam == 0) return FALSE;
      s.accels.assign(accels, accels + wparam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* out = reinterpret_cast<UDACCEL*>(lparam);
      size_t n = std::min<size_t>(wparam, s.accels.size());
      if (out) std::copy(s.accels.begin(), s.accels.begin() + static_cast<long>(n), out);
      return static_cast<LRESULT>(s.accels.size());
    }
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

void RegisterUpDown() {
  platform::dialogs::RegisterSystemClass(UPDOWN_CLASSA, StatefulProc<UpDownState, Handle>,
                                         CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, kStateExtra, nullptr,
                                         nullptr);
}

}  // namespace platform::controls

extern "C" HWND WINAPI CreateUpDownControl(DWORD style, int x, int y, int cx, int cy, HWND parent,
                                           int id, HINSTANCE instance, HWND buddy, int upper,
                                           int lower, int pos) {
  HWND hwnd = CreateWindowExA(0, UPDOWN_CLASSA, "", style, x, y, cx, cy, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (!hwnd) return nullptr;
  SendMessageA(hwnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
  SendMessageA(hwnd, UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower)));
  SendMessageA(hwnd, UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(pos), 0));
  return hwnd;
}
