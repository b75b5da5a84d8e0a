// The two 10 ms thread timers of the registration and participation topics. Their topics make
// the window object's dialog or wizard before the main window exists; the timers show it from
// the message loop once its moment has come and then kill themselves. A timer that finds no
// window object (the assistant ended before its moment) kills itself too: nothing is left for
// it to show, and it would otherwise fire every 10 ms for as long as the host runs.
#include "afxdlgs.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/subwindow_creators.h"
#include "utilities/wizard_sheet.h"

namespace {

bool HasWindow(const CWnd* window) {
  return window && window->m_hWnd && ::IsWindow(window->m_hWnd);
}

}  // namespace

void CALLBACK RegistrationTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = theCQWATabDlg;
  if (window && !window->m_bWindowCreated) return;  // its moment is the main window's
  // Killed before the dialog is made: a loop inside its making must not show it twice.
  ::KillTimer(hwnd, id);
  try {
    if (window && window->m_pRegistrationDlg && !HasWindow(window->m_pRegistrationDlg)) {
      CWnd* dialog = window->m_pRegistrationDlg;
      const auto create = SubWindowCreators().CreateRegistrationModeless;
      // The dialog's own set-up may have ended the assistant.
      if (create && create(dialog) && window == theCQWATabDlg && HasWindow(dialog)) {
        dialog->ShowWindow(SW_SHOW);
        if (HasWindow(window)) window->EnableWindow(FALSE);
      }
    }
  } catch (CException* e) {
    e->Delete();
  }
}

void CALLBACK WelcomeTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  ::KillTimer(hwnd, id);
  try {
    CQWATabDlg* window = theCQWATabDlg;
    auto* wizard = window ? dynamic_cast<CWizardSheet*>(window->m_pPlovaWizard) : nullptr;
    if (wizard && !HasWindow(wizard)) {
      g_QWASpy.OutputData(CString("Inside WelcomeTimerProc"));
      wizard->NoTabs();
      wizard->m_nWizardFlag = 0;
      if (wizard->Create(nullptr, WS_VISIBLE) && window == theCQWATabDlg && HasWindow(wizard)) {
        wizard->ShowWindow(SW_SHOW);
        wizard->ShowPageNumber(0);
      }
    }
  } catch (CException* e) {
    e->Delete();
  }
}
