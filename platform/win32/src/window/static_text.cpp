// A minimal "Static" class (text labels) for message boxes and dialogs until the standard
// controls replace it.
#include "platform/internal/dialogs.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Byte offset of the HFONT within the window's extra bytes. A LONG_PTR is stored there, so the
// class needs at least sizeof(LONG_PTR) of them.
constexpr int kFontOffset = 0;

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  switch (msg) {
    case WM_NCHITTEST:
      // Without SS_NOTIFY the label lets the mouse through to the window beneath it.
      return (style & 0x0100 /*SS_NOTIFY*/) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETFONT:
      SetWindowLongPtrA(hwnd, kFontOffset, static_cast<LONG_PTR>(wparam));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrA(hwnd, kFontOffset);
    // The new text is stored first; WM_PAINT then reads it back through GetWindowTextA.
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    // Reports the background as erased, because WM_PAINT fills the whole client area itself.
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) {
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
        FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kFontOffset));
        // Stays null when no font was set, and then nothing is put back after drawing.
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        char text[2048];
        GetWindowTextA(hwnd, text, sizeof(text));
        SetBkMode(dc, TRANSPARENT);
        // The low two style bits choose the alignment: 1 centres, 2 aligns right, 0 and 3 align
        // left.
        UINT align = (style & 0x3) == 1 ? DT_CENTER : (style & 0x3) == 2 ? DT_RIGHT : DT_LEFT;
        DrawTextA(dc, text, -1, &r,
                  align | DT_WORDBREAK | ((style & 0x80 /*SS_NOPREFIX*/) ? DT_NOPREFIX : 0));
        if (old) SelectObject(dc, old);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

struct Registrar {
  Registrar() {
    platform::dialogs::RegisterSystemClass("Static", StaticProc, CS_PARENTDC | CS_DBLCLKS, 8,
                                           nullptr, nullptr);
  }
};

}  // namespace

// The static object registers the class on the first call; later calls do nothing.
void RegisterStaticClass() {
  static Registrar once;
}

}  // namespace platform::window
