// The eight exports. Each switches to the DLL's module state (which also covers the modal loops
// and callbacks inside it) and lets no exception escape to the host.
#include <cstring>

#include "platform/modules.h"
#include "update/exports.h"
#include "update/upd_globals.h"
#include "update/upd_windows.h"

CWebUpdateDlg theWebUpdateDlg;
CUpdateNoticeDlg theUpdateNoticeDlg;
CUpdateConfirmDlg theUpdateConfirmDlg;
CUpdateProgressDlg theUpdateProgressDlg;

namespace {

typedef void (*InitResourceChainFn)();

bool ProgressWindowExists() {
  return theUpdateProgressDlg.m_hWnd && ::IsWindow(theUpdateProgressDlg.m_hWnd);
}

void TraceException(const char* export_name) {
  try {
    UpdTrace(CString(export_name) + " ended by an exception");
  } catch (...) {
  }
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
  TraceException(export_name);
  return failure;
}

template <class Body>
void GuardedVoid(const char* export_name, Body body) {
  try {
    body();
    return;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  TraceException(export_name);
}

CString LoadedString(uint32_t id) {
  CString text;
  text.LoadString(static_cast<UINT>(id));
  return text;
}

}  // namespace

extern "C" int32_t UpdInit(UpdHostCallback callback) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GuardedVoid("UpdInit", [callback] {
    UpdTrace("UpdInit");
    const CString folder = UpdModuleFolder();
    if (!g_hUpdResDll) {
      const CString resource_name = UpdSetting("IDO_WEB_RESDLL");
      g_hUpdResDll = ::LoadLibraryA(folder + resource_name);
      if (g_hUpdResDll)
        AfxSetResourceHandle(g_hUpdResDll);
      else
        ::MessageBoxA(nullptr, resource_name, "ERROR", MB_OK);
    }
    if (!g_hUpdBmpDll) {
      g_hUpdBmpDll = AfxLoadLibrary(UpdSetting("IDO_WEB_BMPDLL"));
      if (!g_hUpdBmpDll) {
        ::MessageBoxA(nullptr, "UPD Bitmap DLL not loaded", "ERROR", MB_OK);
      } else if (auto init = reinterpret_cast<InitResourceChainFn>(
                     ::GetProcAddress(g_hUpdBmpDll, "InitResourceChain"))) {
        init();
      }
    }
    if (!callback) UpdTrace("UpdInit without a host callback");
    g_pfnUpdHostCallback = callback;
  });
  return 1;
}

extern "C" int32_t UpdDisplayDialog(int32_t which) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("UpdDisplayDialog", int32_t{1}, [which]() -> int32_t {
    CString line;
    line.Format("UpdDisplayDialog %d", which);
    UpdTrace(line);
    switch (which) {
      case UPD_DIALOG_MAIN:
        theWebUpdateDlg.SetHostCallback(g_pfnUpdHostCallback);
        return static_cast<int32_t>(theWebUpdateDlg.DoModal());
      case UPD_DIALOG_NOTICE:
        return static_cast<int32_t>(theUpdateNoticeDlg.DoModal());
      case UPD_DIALOG_UNDEFINED:
        ::MessageBoxA(nullptr, "No dialog defined", "General Error", MB_OK);
        return 1;
      case UPD_DIALOG_CONFIRM:
        return static_cast<int32_t>(theUpdateConfirmDlg.DoModal());
      case UPD_DIALOG_PROGRESS:
        // One window per download: a second call while it is open changes nothing.
        if (ProgressWindowExists()) {
          UpdTrace("UPD progress window already open");
          return 1;
        }
        theUpdateProgressDlg.SetHostCallback(g_pfnUpdHostCallback);
        if (theUpdateProgressDlg.Create(IDD_UPDATE_PROGRESS, nullptr))
          theUpdateProgressDlg.ShowWindow(SW_SHOW);
        else
          UpdTrace("UPD progress window not created");
        return 1;
      default:
        return 1;
    }
  });
}

extern "C" void UpdUpdateProgress(int32_t percent, const char* file_name, int32_t stage,
                                  int32_t seconds_left) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GuardedVoid("UpdUpdateProgress", [=] {
    if (!ProgressWindowExists()) {
      UpdTrace("UpdUpdateProgress without a progress window");
      return;
    }
    theUpdateProgressDlg.UpdateProgress(percent, file_name, stage, seconds_left);
  });
}

extern "C" void UpdTerminateProgress() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GuardedVoid("UpdTerminateProgress", [] {
    if (ProgressWindowExists()) theUpdateProgressDlg.DestroyWindow();
  });
}

extern "C" void UpdTerminate() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GuardedVoid("UpdTerminate", [] {
    UpdTrace("UpdTerminate");
    // The current resource handle stays: the host calls this last, with every window closed.
    if (g_hUpdResDll) ::FreeLibrary(g_hUpdResDll);
    g_hUpdResDll = nullptr;
    if (g_hUpdBmpDll) AfxFreeLibrary(g_hUpdBmpDll);
    g_hUpdBmpDll = nullptr;
  });
}

extern "C" int32_t UpdGetStringSize(uint32_t id) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return Guarded("UpdGetStringSize", int32_t{0},
                 [id]() -> int32_t { return LoadedString(id).GetLength(); });
}

extern "C" void UpdLoadString(char* buffer, uint32_t id) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  GuardedVoid("UpdLoadString", [buffer, id] {
    if (!buffer) {
      UpdTrace("UpdLoadString without a buffer");
      return;
    }
    // The caller gives UpdGetStringSize(id) + 1 bytes.
    const CString text = LoadedString(id);
    std::memcpy(buffer, static_cast<const char*>(text), static_cast<size_t>(text.GetLength()) + 1);
  });
}

extern "C" int32_t UpdFilterDllMsg(MSG* message) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!message) return 0;
  return Guarded("UpdFilterDllMsg", int32_t{0}, [message]() -> int32_t {
    CWinThread* thread = AfxGetThread();
    return thread && thread->PreTranslateMessage(message) ? 1 : 0;
  });
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, UpdDisplayDialog), QVX_EXPORT(2, UpdInit),
                   QVX_EXPORT(4, UpdUpdateProgress), QVX_EXPORT(5, UpdTerminateProgress),
                   QVX_EXPORT(6, UpdTerminate), QVX_EXPORT(7, UpdGetStringSize),
                   QVX_EXPORT(8, UpdLoadString), QVX_EXPORT(9, UpdFilterDllMsg));
