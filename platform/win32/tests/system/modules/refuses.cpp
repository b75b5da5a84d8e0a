// A DLL whose DllMain refuses the attach, so that LoadLibrary fails as on Windows.
#include "libloaderapi.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  return reason == DLL_PROCESS_ATTACH ? FALSE : TRUE;
}
