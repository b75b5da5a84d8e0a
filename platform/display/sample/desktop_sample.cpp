// The demo's visible part: a small dialog of the machine (a name, a check box, a button that
// opens a message box), run by its own message loop as any Windows program would. Shown on
// the desktop when the machine asks for it; headless otherwise, where it ends by itself.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/internal/dialog_builder.h"
#include "windows.h"

namespace {

constexpr WORD kName = 101, kDuplex = 102, kPrint = 103;

INT_PTR CALLBACK SampleProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      SetDlgItemTextA(hwnd, kName, "QX-400 Series");
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == kPrint && HIWORD(wparam) == BN_CLICKED) {
        char name[64] = {};
        GetDlgItemTextA(hwnd, kName, name, sizeof(name));
        std::string text = std::string("A test page goes to ") + name +
                           (IsDlgButtonChecked(hwnd, kDuplex) ? ", on both sides." : ".");
        MessageBoxA(hwnd, text.c_str(), "Test page", MB_OK | MB_ICONINFORMATION);
      } else if (LOWORD(wparam) == IDCANCEL || LOWORD(wparam) == IDOK) {
        DestroyWindow(hwnd);
      }
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int main() {
  platform::controls::DialogBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 180, 96,
                                      "Printer test page");
  b.Item(0x82, "Printer:", 0xFFFF, WS_CHILD | WS_VISIBLE, 8, 10, 40, 10);
  b.Item(0x81, "", kName, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 8,
         122, 12);
  b.Item(0x80, "Print on both sides", kDuplex, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
         8, 28, 120, 10);
  b.Item(0x80, "Print test page", kPrint, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 8,
         74, 70, 14);
  b.Item(0x80, "Close", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 122, 74, 50,
         14);
  HWND dialog = CreateDialogIndirectParamA(nullptr, b.get(), nullptr, SampleProc, 0);
  if (!dialog) return 1;
  SetWindowPos(dialog, nullptr, 120, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(dialog, SW_SHOW);
  // Headless, nobody could close it: the demo shows that it runs, then ends it.
  const char* desktop = std::getenv("QVX_DESKTOP");
  if (!desktop || std::string(desktop) != "1" || !std::getenv("DISPLAY"))
    SetTimer(dialog, 1, 500, [](HWND hwnd, UINT, UINT_PTR, DWORD) { DestroyWindow(hwnd); });
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &m)) continue;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  std::printf("The sample dialog closed.\n");
  return 0;
}
