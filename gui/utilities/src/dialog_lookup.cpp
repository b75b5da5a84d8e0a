// Placeholder until the dialog window lookup lands.
#include "utilities/exports.h"

extern "C" int SetUserDefinedData(HWND, const char*) {
  return 0;
}
extern "C" int FindDlgWindow(ClassHdr*) {
  return 0;
}
