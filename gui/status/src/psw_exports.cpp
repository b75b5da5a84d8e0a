// The five exports. Each switches to the DLL's module state, refuses host arguments it cannot
// read safely, and lets nothing escape: an exception the class library's dispatch did not catch
// ends the call with its failure result. The display exports load the resource and bitmap DLLs
// before they dispatch.
#include <algorithm>
#include <exception>

#include "printer_values.h"
#include "status/alert_dialog.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

typedef void (*InitResourceChainFn)();

constexpr int kModulePathSize = 256;

// What a display call may read: a name, both records and a callback, and `count` bytes (none
// when the count is 0). Anything else is refused before it is touched.
bool ArgumentsReadable(const char* export_name, const char* printer_name, const BYTE* bytes,
                       int count, const PORTINFO* port, const INKINFO* ink,
                       PSWHostCallback callback) {
  if (printer_name && port && ink && callback && count >= 0 && (bytes || count == 0)) return true;
  g_PSWSpy.OutputData(CString(export_name) +
                      " refused: a null name, record, callback or bytes, or a negative count");
  return false;
}

// Loads the resource DLL from this DLL's folder and the bitmap DLL by its name; false when the
// resource DLL is missing (the call then ends with 0 and the next one tries again).
bool EnsureResourceModules() {
  const CString own_name = PSWSetting("IDO_PSW_DLL");
  char own_path[kModulePathSize + 1] = {};
  ::GetModuleFileNameA(::GetModuleHandleA(own_name), own_path, kModulePathSize);
  CString folder = own_path;
  folder = folder.Left(std::max(0, folder.GetLength() - own_name.GetLength()));
  const CString resource_path = folder + PSWSetting("IDO_PSW_RESDLL");
  g_PSWSpy.OutputData(CString("PSW_RESDLL fullpath"));
  g_PSWSpy.OutputData(resource_path);

  if (!g_hPSWResDll) {
    g_hPSWResDll = ::LoadLibraryA(resource_path);
    if (!g_hPSWResDll) {
      ::MessageBoxA(nullptr, "PSW_RESDLL not loaded", "ERROR", MB_OK);
      return false;
    }
  }
  if (!g_hPSWBmpDll) {
    g_hPSWBmpDll = AfxLoadLibrary(PSWSetting("IDO_PSW_BMPDLL"));
    if (!g_hPSWBmpDll) {
      ::MessageBoxA(nullptr, "PSW Bitmap DLL not loaded", "ERROR", MB_OK);
    } else if (auto init = reinterpret_cast<InitResourceChainFn>(
                   ::GetProcAddress(g_hPSWBmpDll, "InitResourceChain"))) {
      init();
    }
  }
  AfxSetResourceHandle(g_hPSWResDll);
  return true;
}

void TraceException(const char* export_name) {
  g_PSWSpy.OutputData(CString(export_name) + " ended by an exception");
}

// Runs an export's body; an exception that reaches it gives `failure`.
template <class Body>
auto Guarded(const char* export_name, decltype(std::declval<Body>()()) failure, Body body)
    -> decltype(body()) {
  try {
    return body();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  try {
    TraceException(export_name);
  } catch (...) {
  }
  return failure;
}

}  // namespace

extern "C" int PSWDisplayAlert(const char* printer_name, BYTE* alert_bytes, int count,
                               PORTINFO* port, INKINFO* ink, PSWHostCallback callback) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("PSWDisplayAlert", 0, [&]() -> int {
    if (!ArgumentsReadable("PSWDisplayAlert", printer_name, alert_bytes, count, port, ink,
                           callback))
      return 0;
    g_PSWSpy.OutputData(CString("PSWDisplayAlert"));
    g_PSWSpy.OutputData(CString(printer_name));
    g_PSWSpy.OutputData(alert_bytes, std::min(count, kErrorByteCount));
    g_PSWSpy.OutputData(ink);
    g_PSWSpy.OutputData(port);
    if (!EnsureResourceModules()) return 0;
    return thePSWMainClass.PSWDisplayAlert(printer_name, alert_bytes, count, port, ink, callback);
  });
}

extern "C" int PSWDisplayOtherError(const char* printer_name, BYTE* error_bytes, int count,
                                    PORTINFO* port, INKINFO* ink, PSWHostCallback callback) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("PSWDisplayOtherError", 0, [&]() -> int {
    if (!ArgumentsReadable("PSWDisplayOtherError", printer_name, error_bytes, count, port, ink,
                           callback))
      return 0;
    g_PSWSpy.OutputData(CString("PSWDisplayOtherError"));
    g_PSWSpy.OutputData(CString(printer_name));
    g_PSWSpy.OutputData(error_bytes, std::min(count, kErrorByteCount));
    g_PSWSpy.OutputData(port);
    g_PSWSpy.OutputData(ink);
    if (PSWQueryIsAlertDisplayed() != 0) return 1;
    if (!EnsureResourceModules()) return 0;
    return thePSWMainClass.PSWDisplayOtherError(printer_name, error_bytes, count, port, ink,
                                                callback);
  });
}

extern "C" int PSWQueryIsAlertDisplayed() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("PSWQueryIsAlertDisplayed", 0, []() -> int {
    g_PSWSpy.OutputData(CString("PSWQueryIsAlertDisplayed"));
    return thePSWMainClass.PSWQueryIsAlertDisplayed();
  });
}

extern "C" int PSWTerminate() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("PSWTerminate", 1, []() -> int {
    g_PSWSpy.OutputData(CString("PSWTerminate"));
    thePSWMainClass.Terminate();
    // Nothing of this DLL's resources is current once they are gone.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    if (g_hPSWResDll) ::FreeLibrary(g_hPSWResDll);
    if (g_hPSWBmpDll) AfxFreeLibrary(g_hPSWBmpDll);
    g_hPSWResDll = nullptr;
    g_hPSWBmpDll = nullptr;
    return 1;
  });
}

extern "C" BOOL PSWFilterDllMsg(MSG* message) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!message) return FALSE;
  return Guarded("PSWFilterDllMsg", FALSE, [message]() -> BOOL {
    CWinThread* thread = AfxGetThread();
    return thread ? thread->PreTranslateMessage(message) : FALSE;
  });
}
