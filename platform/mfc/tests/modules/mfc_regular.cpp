// A regular class-library module for the tests: every export switches to its own module state;
// it derives from the extension module's class and loads the bitmap module into its chain.
#include <cstring>

#include "mfc_modules.h"
#include "platform/modules.h"

class CDerived : public CExtBase {
 public:
  CString Name() const override { return "derived from " + CExtBase::Name(); }
};

class CRegularApp : public CWinApp {
 public:
  CRegularApp() : CWinApp("Regular") {}
};
static CRegularApp theApp;

static HINSTANCE g_bitmaps;

typedef AFX_MODULE_STATE*(WINAPI* StateSeenFn)();
typedef void(WINAPI* InitChainFn)();

extern "C" BOOL WINAPI RegularRun(RegularReport* report) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  std::memset(report, 0, sizeof *report);
  report->state = AfxGetModuleState();
  report->resource_handle = AfxGetResourceHandle();
  report->own_module = platform::modules::FromAddress(reinterpret_cast<const void*>(&RegularRun));
  CDerived derived;
  lstrcpynA(report->derived_name, derived.Name(), sizeof report->derived_name);
  report->extension_state = derived.StateSeen();

  HINSTANCE bitmaps = AfxLoadLibrary("C:\\Program Files\\T\\mfcbitmaps.dll");
  report->bitmap_module = bitmaps;
  g_bitmaps = bitmaps;
  if (!bitmaps) return FALSE;
  auto init = reinterpret_cast<InitChainFn>(::GetProcAddress(bitmaps, "InitResourceChain"));
  if (!init) return FALSE;
  init();
  report->found_logo = AfxFindResourceHandle(MAKEINTRESOURCEA(IDB_LOGO), RT_BITMAP);
  report->found_who = AfxFindResourceHandle(MAKEINTRESOURCEA((IDS_WHO >> 4) + 1), RT_STRING);
  CBitmap logo;
  report->logo_loaded = logo.LoadBitmap(IDB_LOGO);
  CString who;
  who.LoadString(IDS_WHO);
  lstrcpynA(report->who, who, sizeof report->who);
  return TRUE;
}

// Lets go of the bitmap module, whose links leave this module's chain with it.
extern "C" BOOL WINAPI RegularFreeBitmaps() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  BOOL freed = g_bitmaps && AfxFreeLibrary(g_bitmaps);
  g_bitmaps = nullptr;
  return freed && AfxGetModuleState()->m_pFirstDLL == nullptr;
}

extern "C" CWinApp* WINAPI RegularApp() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return AfxGetApp();
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, RegularRun), QVX_EXPORT(2, RegularApp),
                   QVX_EXPORT(3, RegularFreeBitmaps));
