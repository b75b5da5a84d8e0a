// A bitmap module for the tests: it joins the resource chain of whoever calls its
// "InitResourceChain", in that caller's module state.
#include "mfc_modules.h"
#include "platform/modules.h"

static AFX_EXTENSION_MODULE g_bitmaps;

extern "C" void WINAPI InitResourceChain() {
  new CDynLinkLibrary(g_bitmaps);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) return AfxInitExtensionModule(g_bitmaps, instance);
  if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(g_bitmaps);
  return TRUE;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, InitResourceChain));
