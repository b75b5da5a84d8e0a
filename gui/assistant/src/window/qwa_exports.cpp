// The seven exports. Each switches to the DLL's module state, refuses host arguments it cannot
// read safely, marks the window objects in use for its span (an object retired inside it goes
// when the call returns) and lets nothing escape. The starting exports load the resource and
// bitmap DLLs from this DLL's folder.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "assistant/exports.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "platform/modules.h"
#include "utilities/ink_display.h"

namespace {

typedef void (*InitResourceChainFn)();

constexpr int kMainTemplate = IDD_QWA_TAB_DLG;
constexpr int kChangeCartTopic = 405;

// The loads of the resource DLL that are ours to release.
int g_nResourceLoads = 0;

// One trace line for host input that cannot be read; the export's failure result.
int Refused(const char* export_name) {
  g_QWASpy.OutputData(CString(export_name) + " refused: a null name, record, callback or message");
  return 0;
}

// The DLL's folder, from the whole path of the loaded module.
CString OwnFolder() {
  const CString own_name = QWAStringSetting("IDO_QWA_DLL");
  char path[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(::GetModuleHandleA(own_name), path, sizeof path);
  if (length == 0 || length >= sizeof path) return CString();
  CString folder = path;
  return folder.Left(std::max(0, folder.GetLength() - own_name.GetLength()));
}

// Loads the resource DLL once more (each start adds a load) and the bitmap DLL when it is not
// loaded; false when the resource DLL is missing.
bool LoadResourceModules() {
  const CString folder = OwnFolder();
  const CString resource_path = folder + QWAStringSetting("IDO_QWA_RESDLL");
  const CString bitmap_path = folder + QWAStringSetting("IDO_QWA_BMPDLL");
  g_QWASpy.OutputData(CString("fullpath"));
  g_QWASpy.OutputData(resource_path);
  HINSTANCE resources = ::LoadLibraryA(resource_path);
  if (!resources) {
    g_QWASpy.OutputData(CString("QWA Res DLL not loaded"));
    return false;
  }
  g_hResourceDll = resources;
  ++g_nResourceLoads;
  AfxSetResourceHandle(g_hResourceDll);
  if (!g_hBitmapDll) {
    g_hBitmapDll = AfxLoadLibrary(bitmap_path);
    if (!g_hBitmapDll) {
      ::MessageBoxA(nullptr, "QWA Bitmap DLL not loaded", "ERROR", MB_OK);
    } else if (auto init = reinterpret_cast<InitResourceChainFn>(
                   ::GetProcAddress(g_hBitmapDll, "InitResourceChain"))) {
      init();
    }
  }
  return true;
}

void ReleaseAllResourceLoads() {
  while (g_nResourceLoads > 0) ReleaseResourceDll();
}

void ReleaseBitmapDll() {
  if (!g_hBitmapDll) return;
  AfxFreeLibrary(g_hBitmapDll);
  g_hBitmapDll = nullptr;
}

bool IsDirectTopic(int topic) {
  return topic == 398 || topic == 400 || (topic >= 201 && topic <= 222) || topic >= 303;
}

// Brings the top-level window of that exact title forward; the foreground call's result, 0
// when there is none.
int BringTitledWindowForward(const CString& title) {
  HWND window = ::FindWindowA(nullptr, title);
  if (!window) return 0;
  const int result = ::SetForegroundWindow(window);
  if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
  return result;
}

CString ResourceString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

void ShowIfCurrent(CQWATabDlg* window) {
  if (window == theCQWATabDlg && HasWindow(window)) window->ShowWindow(SW_SHOW);
}

// Runs an export's body; an exception that reaches it gives `failure`.
template <class Result, class Body>
Result Guarded(const char* export_name, Result failure, Body body) {
  try {
    return body();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  try {
    g_QWASpy.OutputData(CString(export_name) + " ended by an exception");
  } catch (...) {
  }
  return failure;
}

int InitBody(const char* printer_name, int topic, STATUSINFO* status, PORTINFO* port,
             QWAHostCallback callback) {
  g_QWASpy.OutputData(CString("QWAInit"));
  g_QWASpy.OutputData(CString(printer_name));
  g_QWASpy.OutputData(topic);
  g_QWASpy.OutputData(status);
  g_QWASpy.OutputData(port);
  if (!LoadResourceModules()) return 0;
  if (theCQWATabDlg) {
    if (HasWindow(theCQWATabDlg)) {
      const CString bar('!', 42);
      g_QWASpy.OutputData(bar);
      g_QWASpy.OutputData(CString("QWAInit called when we are already running"));
      g_QWASpy.OutputData(bar);
    }
    // The earlier object is retired without telling the host: only the new one is reachable.
    CQWATabDlg* earlier = theCQWATabDlg;
    theCQWATabDlg = nullptr;
    RetireWindowObject(earlier);
  }
  CQWATabDlg* window = new CQWATabDlg;
  theCQWATabDlg = window;
  g_pfnHostCallback = callback;
  if (IsDirectTopic(topic)) {
    const int result = window->DisplayTopic(kMainTemplate, nullptr, printer_name, topic, status,
                                            port, g_pfnHostCallback);
    ShowIfCurrent(window);
    return result;
  }
  window->m_bBringToFront = 1;
  window->DisplayTopic(kMainTemplate, nullptr, printer_name, topic, status, port,
                       g_pfnHostCallback);
  ShowIfCurrent(window);
  if (window == theCQWATabDlg && HasWindow(window)) {
    if (CMenu* menu = window->GetSystemMenu(FALSE)) {
      menu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
      menu->EnableMenuItem(SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
    }
    SetStatusTimer(10);
  }
  return 1;
}

int DisplayTopicBody(int topic, STATUSINFO* status) {
  g_QWASpy.OutputData(CString("QWADisplayTopic"));
  g_QWASpy.OutputData(topic);
  g_QWASpy.OutputData(status);
  CQWATabDlg* window = theCQWATabDlg;
  if (!window) return 0;
  if (HasWindow(window)) {
    window->m_bBringToFront = 1;
    window->SavePreviousStatus();
    window->OnUpdate(topic, status);
    return 1;
  }
  const bool held =
      window->m_pCartWizard || window->m_pSuppliesContactDlg || window->m_pInkWizard ||
      window->m_pCartVerifySheet || window->m_pCartChangeSheet || window->m_pAlignWizard ||
      window->m_pCleanWizard || window->m_pInstallWizard || window->m_pNetworkOptionsDlg ||
      window->m_pPlovaWizard || window->m_pRegistrationDlg || window->m_pInkReorderDlg ||
      window->m_pPlovaParticipateDlg || window->m_pPrintPropertiesDlg;
  if (held) {
    if (topic == 0) return 1;
    const CString name = window->m_PrinterName.Left(255);
    PORTINFO port = window->m_PortInfo;
    const int result = window->DisplayTopic(kMainTemplate, nullptr, name, topic, status, &port,
                                            window->m_pfnCallback);
    if (topic >= 100 && topic <= 105 && window == theCQWATabDlg) {
      window->m_bBringToFront = 1;
      window->SavePreviousStatus();
      window->OnUpdate(topic, status);
    }
    return result;
  }
  if (topic == 103) return BringTitledWindowForward(ResourceString(IDS_HELP_WINDOW_TITLE));
  if (topic == 700)
    return BringTitledWindowForward(window->m_PrinterName + ResourceString(IDS_INK_REORDER_TITLE));
  return 0;
}

}  // namespace

CQWATabDlg* theCQWATabDlg = nullptr;
HINSTANCE g_hResourceDll = nullptr;
HINSTANCE g_hBitmapDll = nullptr;
QWAHostCallback g_pfnHostCallback = nullptr;

void ReleaseResourceDll() {
  if (g_nResourceLoads <= 0 || !g_hResourceDll) return;
  ::FreeLibrary(g_hResourceDll);
  if (--g_nResourceLoads == 0) {
    g_hResourceDll = nullptr;
    // Nothing of the released DLL stays the resource module.
    AfxSetResourceHandle(AfxGetInstanceHandle());
  }
}

extern "C" int QWAInit(const char* printer_name, int topic, STATUSINFO* status, PORTINFO* port,
                       QWAHostCallback callback) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWAInit", 0, [&]() -> int {
    if (!printer_name || !status || !port || !callback) return Refused("QWAInit");
    return InitBody(printer_name, topic, status, port, callback);
  });
}

extern "C" int QWADisplayTopic(int topic, STATUSINFO* status) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWADisplayTopic", 0, [&]() -> int {
    if (!status) return Refused("QWADisplayTopic");
    return DisplayTopicBody(topic, status);
  });
}

extern "C" int QWAChangeCart(const char* printer_name, int topic, STATUSINFO* status,
                             PORTINFO* port, QWAHostCallback callback) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWAChangeCart", 0, [&]() -> int {
    if (!printer_name || !status || !port || !callback) return Refused("QWAChangeCart");
    g_QWASpy.OutputData(CString("QWAChangeCart"));
    g_QWASpy.OutputData(CString(printer_name));
    g_QWASpy.OutputData(topic);
    g_QWASpy.OutputData(status);
    g_QWASpy.OutputData(port);
    CQWATabDlg* window = theCQWATabDlg;
    if (window && HasWindow(window)) {
      // A missing, invalid, misplaced or swapped cartridge brings the window to the front.
      bool problem = false;
      if (auto cart_state = SubWindowCreators().CartState) {
        problem = cart_state(window->m_InkInfo) != 0;
      } else {
        CGUIInkDisplay display;
        display.SetInkInfo(&window->m_InkInfo, nullptr);
        using Ink = CGUIInkDisplay;
        problem = display.AreAnyMissing(Ink::CART_LOGICAL) ||
                  display.IsItInvalid(Ink::CART_LOGICAL, Ink::CART_POSITION1) ||
                  display.IsItInvalid(Ink::CART_LOGICAL, Ink::CART_POSITION2) ||
                  display.IsItWrongPosition(Ink::CART_LOGICAL, Ink::CART_POSITION1) ||
                  display.IsItWrongPosition(Ink::CART_LOGICAL, Ink::CART_POSITION2) ||
                  display.AreTheySwapped(Ink::CART_LOGICAL);
      }
      window->m_bBringToFront = problem ? 1 : 0;
      window->SavePreviousStatus();
      return window->OnUpdate(kChangeCartTopic, status);
    }
    if (window) {
      for (const CWnd* open : std::initializer_list<const CWnd*>{
               static_cast<const CWnd*>(window->m_pSuppliesContactDlg), window->m_pCleanWizard,
               window->m_pInstallWizard, window->m_pInkWizard, window->m_pCartWizard,
               window->m_pCartVerifySheet, window->m_pCartChangeSheet, window->m_pAlignWizard,
               window->m_pNetworkOptionsDlg, static_cast<const CWnd*>(window->m_pCalibrationDlg),
               static_cast<const CWnd*>(window->m_pInkReorderDlg),
               static_cast<const CWnd*>(window->m_pPlovaParticipateDlg),
               static_cast<const CWnd*>(window->m_pRegReminderDlg), window->m_pRegistrationDlg,
               static_cast<const CWnd*>(window->m_pPlovaReminderDlg), window->m_pPlovaWizard,
               window->m_pPrintPropertiesDlg}) {
        if (HasWindow(open)) return DisplayTopicBody(kChangeCartTopic, status);
      }
    }
    return InitBody(printer_name, kChangeCartTopic, status, port, callback);
  });
}

extern "C" int QWAUpdateStatus(STATUSINFO* status) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWAUpdateStatus", 0, [&]() -> int {
    if (!status) return Refused("QWAUpdateStatus");
    g_QWASpy.OutputData(CString("QWAUpdateStatus"));
    g_QWASpy.OutputData(status);
    CQWATabDlg* window = theCQWATabDlg;
    if (!window) return 0;
    window->SavePreviousStatus();
    window->OnUpdate(900, status);
    return 1;
  });
}

extern "C" int QWATerminateNow() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWATerminateNow", 1, []() -> int {
    g_QWASpy.OutputData(CString("QWATerminateNow"));
    if (CQWATabDlg* window = theCQWATabDlg) {
      theCQWATabDlg = nullptr;
      RetireWindowObject(window);
    }
    ReleaseAllResourceLoads();
    ReleaseBitmapDll();
    return 1;
  });
}

extern "C" INT_PTR QWAChoosePrinter(const char* printer_names) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  return Guarded("QWAChoosePrinter", INT_PTR{0}, [&]() -> INT_PTR {
    if (!printer_names) return Refused("QWAChoosePrinter");
    g_QWASpy.OutputData(CString("QWAChoosePrinter"));
    g_QWASpy.OutputData(CString("...should only display the first printer name..."));
    g_QWASpy.OutputData(CString(printer_names));
    INT_PTR result = 0;
    if (!LoadResourceModules()) return 0;
    if (theCQWATabDlg) {
      g_QWASpy.OutputData(CString("QWA already opened"));
    } else {
      g_QWASpy.OutputData(CString("QWA NOT already opened"));
      CQWATabDlg* window = new CQWATabDlg;
      theCQWATabDlg = window;
      window->DisplayTopic(kMainTemplate, nullptr, nullptr, 500, nullptr, nullptr, nullptr);
      if (window == theCQWATabDlg) {
        const UINT title_id = QWANumberSetting("IDO_VARO_GUI_OPTION") == 1
                                  ? IDS_CHOOSE_PRINTER_TITLE_SELLER
                                  : IDS_CHOOSE_PRINTER_TITLE;
        if (HWND open = ::FindWindowA(nullptr, ResourceString(title_id))) {
          ::SetForegroundWindow(open);
          result = 1;
        } else {
          result = window->ChoosePrinter(printer_names);
        }
      }
    }
    if (g_hResourceDll) g_QWASpy.OutputData(CString("m_Instance !=NULL"));
    ReleaseAllResourceLoads();
    if (CQWATabDlg* window = theCQWATabDlg) {
      g_QWASpy.OutputData(CString("theCQWATabDlg != NULL"));
      theCQWATabDlg = nullptr;
      RetireWindowObject(window);
    }
    ReleaseBitmapDll();
    return result;
  });
}

extern "C" int QWAFilterDllMsg(MSG* message) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!message) return 0;
  return Guarded("QWAFilterDllMsg", 0, [message]() -> int {
    CWinThread* thread = AfxGetThread();
    return thread ? thread->PreTranslateMessage(message) : 0;
  });
}

QVX_MODULE_EXPORTS(QVX_EXPORT(kOrdinalChangeCart, QWAChangeCart),
                   QVX_EXPORT(kOrdinalChoosePrinter, QWAChoosePrinter),
                   QVX_EXPORT(kOrdinalDisplayTopic, QWADisplayTopic),
                   QVX_EXPORT(kOrdinalFilterDllMsg, QWAFilterDllMsg),
                   QVX_EXPORT(kOrdinalInit, QWAInit),
                   QVX_EXPORT(kOrdinalTerminateNow, QWATerminateNow),
                   QVX_EXPORT(kOrdinalUpdateStatus, QWAUpdateStatus));
