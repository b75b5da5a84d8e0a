// The status timer of the main window, the printer's sound switch, the cartridge pictures and
// the printer-state check that the pages and wizards ask for.
#include <utility>

#include "afxdlgs.h"
#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"

namespace {

constexpr UINT_PTR kStatusTimer = 20;
constexpr const char* kAssistantSubkey = "QWA";

bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

}  // namespace

void SetStatusTimer(double seconds) {
  CQWATabDlg* window = theCQWATabDlg;
  if (!HasWindow(window)) return;
  UINT interval = static_cast<UINT>(seconds) * 1000;
  const DWORD port = window->m_PortInfo.iPortType;
  if (seconds == 10 && (port == 5 || port == 6 || port == 7)) interval = 60000;
  ::SetTimer(window->m_hWnd, kStatusTimer, interval, &StatusTimerProc);
}

void KillStatusTimer() {
  auto* window = dynamic_cast<CQWATabDlg*>(g_pQWATabDlg);
  if (HasWindow(window)) ::KillTimer(window->m_hWnd, kStatusTimer);
}

void CALLBACK StatusTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  try {
    if (theCQWATabDlg) theCQWATabDlg->SavePreviousStatus();
    if (theCQWATabDlg) theCQWATabDlg->DoCallback(CBGetStatus, &theCQWATabDlg->m_InfoStruct, 0, 0);
    if (CQWATabDlg* window = theCQWATabDlg) {
      int page = 0;
      if (auto* sheet = dynamic_cast<CPropertySheet*>(window->m_pTabSheet);
          sheet && HasWindow(sheet))
        page = sheet->GetActiveIndex();
      window->m_bBringToFront = 0;
      window->OnUpdate(100 + page, &window->m_InfoStruct);
    }
    if (theCQWATabDlg) SetStatusTimer(10);
  } catch (CException* e) {
    e->Delete();
  }
}

int CQWATabDlg::CheckPrinterState() {
  delete std::exchange(m_pPrinterStateDlg, nullptr);
  auto* dialog = new CPrinterStateDlg;
  m_pPrinterStateDlg = dialog;
  dialog->m_bStatus7Allowed = m_bPassStatus7;
  const int result = dialog->CheckPrinterStatus();
  // The host may have closed the assistant from the dialog's loop.
  if (m_pPrinterStateDlg == dialog) {
    m_pPrinterStateDlg = nullptr;
    delete dialog;
  }
  return result;
}

int GetSoundSetting(const char* printer_name) {
  CRegistry registry;
  registry.SetFriendlyName(printer_name ? printer_name : "");
  DWORD sound = 1;
  if (registry.Open(nullptr, kAssistantSubkey, 0, KEY_READ)) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    try {
      registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>("Sound"));
      sound = value;
    } catch (CRegistryException* e) {
      e->Delete();
    }
  }
  registry.Close();
  return static_cast<int>(sound);
}
