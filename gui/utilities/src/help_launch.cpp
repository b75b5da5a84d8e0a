// Placeholder until help launching lands.
#include "utilities/exports.h"

void PlovaWinHelp2(HWND, CString, DWORD, int, const char*, int) {}
void PlovaWinHelp(HWND, CString, DWORD, int, const char*, int) {}
extern "C" int QvxMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(owner, text, caption, type);
}
extern "C" int IsDeviceInstallInProgress() {
  return 0;
}
