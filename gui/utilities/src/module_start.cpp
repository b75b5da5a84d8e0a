// The utilities DLL's entry point: it joins the class library's chain of extension DLLs of the
// module that loads it and records its own handle, from which the product prefix comes.
#include "afxwin.h"
#include "utilities/product.h"

static AFX_EXTENSION_MODULE g_UtilitiesModule;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_UtilitiesModule, instance)) return FALSE;
    // Never deleted: the chain keeps it until the process ends.
    new CDynLinkLibrary(g_UtilitiesModule);
    QvxProduct::SetUtilDLLInstance(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_UtilitiesModule);
  }
  return TRUE;
}
