// A class-library extension module for the tests: its class serves the modules that load it,
// and it joins the resource chain of the state current when it starts.
#include "mfc_modules.h"
#include "platform/modules.h"

static AFX_EXTENSION_MODULE g_extension;

IMPLEMENT_DYNAMIC(CExtBase, CObject)

CString CExtBase::Name() const {
  return "base";
}

AFX_MODULE_STATE* CExtBase::StateSeen() const {
  return AfxGetModuleState();
}

extern "C" AFX_MODULE_STATE* WINAPI ExtStateSeen() {
  return AfxGetModuleState();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_extension, instance)) return FALSE;
    new CDynLinkLibrary(g_extension);
  } else if (reason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_extension);
  }
  return TRUE;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, ExtStateSeen));
