// A second process for the cross-process window tests: finds the test's window by class and
// title, sends it WM_COPYDATA and the number its machine gives a registered message, and exits
// with what the window answered (100 and up when something failed).
#include <cstdio>
#include <cstring>
#include <string>

#include "windows.h"

int main(int argc, char** argv) {
  if (argc < 3) return 100;
  HWND target = FindWindowA(argv[1], argv[2]);
  if (!target) return 101;
  char title[64];
  if (GetWindowTextA(target, title, sizeof(title)) == 0 || std::strcmp(title, argv[2]) != 0)
    return 102;
  UINT shared = RegisterWindowMessageA("QvxSharedMessage");
  if (!shared) return 103;
  if (SendMessageA(target, WM_USER + 50, shared, 0) != 1) return 104;
  std::string text = "hello from the other process";
  COPYDATASTRUCT cds{};
  cds.dwData = 77;
  cds.cbData = static_cast<DWORD>(text.size() + 1);
  cds.lpData = text.data();
  LRESULT r = SendMessageA(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  // The text travels both ways: set it, then read it back through WM_GETTEXT.
  if (!SetWindowTextA(target, "Renamed by the other process")) return 105;
  char back[64] = {};
  if (SendMessageA(target, WM_GETTEXT, sizeof(back), reinterpret_cast<LPARAM>(back)) <= 0 ||
      std::strcmp(back, "Renamed by the other process") != 0)
    return 106;
  return static_cast<int>(r);
}
