// The main window's status polling as it is minimised, activated, moved and dragged by its
// caption; its one-shot timer that finishes the opening's deferred work; its power events.
#include <utility>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/subwindow_creators.h"

namespace {

constexpr UINT_PTR kDeferredTimer = 1;
constexpr double kStatusSeconds = 10;

// Where each tab button's tip stands, in the order of the pages.
constexpr POINT kTipPlaces[6] = {{120, 5}, {95, 10}, {70, 10}, {60, 10}, {55, 10}, {55, 10}};

const char* PowerEventText(WPARAM event) {
  switch (event) {
    case PBT_APMQUERYSUSPEND:
      return "Request for permission to suspend.";
    case PBT_APMQUERYSUSPENDFAILED:
      return "Suspension request denied.";
    case PBT_APMSUSPEND:
      return "System is suspending operation.";
    case PBT_APMRESUMECRITICAL:
      return "Operation resuming after critical suspension.";
    case PBT_APMRESUMESUSPEND:
      return "Operation resuming after suspension.";
    case PBT_APMBATTERYLOW:
      return "Battery power is low.";
    case PBT_APMPOWERSTATUSCHANGE:
      return "Power status has changed.";
    case PBT_APMOEMEVENT:
      return "OEM-defined event occurred.";
    case PBT_APMRESUMEAUTOMATIC:
      return "Operation resuming automatically after event.";
    default:
      return nullptr;
  }
}

}  // namespace

void CQWATabDlg::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  if (nType == SIZE_MINIMIZED)
    KillStatusTimer();
  else
    SetStatusTimer(kStatusSeconds);
}

void CQWATabDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  if (nState != WA_INACTIVE)
    SetStatusTimer(kStatusSeconds);
  else
    KillStatusTimer();
}

void CQWATabDlg::OnMove(int x, int y) {
  CDialog::OnMove(x, y);
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  for (int page = 0; page < 6; ++page)
    if (TabButtons[page]->m_hWnd)
      TabButtons[page]->SetToolTipLocation(kTipPlaces[page].x, kTipPlaces[page].y);
  SetStatusTimer(kStatusSeconds);
}

void CQWATabDlg::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (nHitTest != HTCAPTION) {
    CDialog::OnNcLButtonDown(nHitTest, point);
    return;
  }
  KillStatusTimer();
  CQWATabSheet* sheet = TabSheet();
  if (sheet && !m_bDragging) {
    // The tips would stand where the window was while it moves.
    if (sheet->GetActiveIndex() == 0)
      for (CQWAButton* button : TabButtons)
        if (button != &m_HomeButton && button->m_hWnd) button->ShowTipset(0);
    m_bDragging = 1;
  }
  // Its default handling is the press's: the system's move loop, which returns once the
  // button is released; then the tips are placed again and the polling restarts.
  OnMove(point.x, point.y);
  // The move loop swallowed the button's release.
  if (m_hWnd && ::IsWindow(m_hWnd)) PostMessage(WM_NCLBUTTONUP, nHitTest, 0);
}

void CQWATabDlg::OnNcLButtonUp(UINT nHitTest, CPoint point) {
  if (nHitTest == HTCAPTION) {
    CQWATabSheet* sheet = TabSheet();
    if (sheet && sheet->GetActiveIndex() == 0)
      for (CQWAButton* button : TabButtons)
        if (button != &m_HomeButton && button->m_hWnd) button->ShowTipset(1);
    m_bDragging = 0;
  }
  CDialog::OnNcLButtonUp(nHitTest, point);
}

void CQWATabDlg::OnTimer(UINT_PTR) {
  ::KillTimer(m_hWnd, kDeferredTimer);
  if (CQWATabSheet* sheet = TabSheet(); sheet && sheet->IsDropDownRequested())
    sheet->OpenRequestedDropDown();
  if ((m_bInstallApp1Pending == 1 || m_bInstallAppPending == 1) && m_pInstallAppDlg) {
    CDialog* dialog = std::exchange(m_pInstallAppDlg, nullptr);
    if (dialog->m_hWnd) dialog->DestroyWindow();
    delete dialog;
  }
  if (m_bInstallProgressPending == 1 && m_pInstallProgressDlg) {
    CDialog* dialog = std::exchange(m_pInstallProgressDlg, nullptr);
    if (auto finish = SubWindowCreators().FinishInstallProgress) finish(dialog);
    if (dialog->m_hWnd) dialog->DestroyWindow();
    delete dialog;
  }
}

LRESULT CQWATabDlg::OnPowerBroadcast(WPARAM wParam, LPARAM) {
  if (const char* text = PowerEventText(wParam)) g_QWASpy.OutputData(CString(text));
  // A suspend request is always granted; nothing is stopped or saved.
  return TRUE;
}
