// The assistant window's services: the global pointer its construction sets, and the rule by
// which its open sub-windows allow a shutdown.
#include "assistant/qwa_services.h"

CQWAServices* g_pQWATabDlg = nullptr;
int g_bScanBackAlignment = 0;

CQWAServices::CQWAServices() {
  m_InfoStruct.lpInk = &m_InkInfo;
  m_InfoStruct.lpAlign = &m_AlignInfo;
  g_pQWATabDlg = this;
}

CQWAServices::~CQWAServices() {
  if (g_pQWATabDlg == this) g_pQWATabDlg = nullptr;
}

namespace {

bool SheetOpen(const CWnd* sheet) {
  return sheet && sheet->m_hWnd && ::IsWindow(sheet->m_hWnd);
}

}  // namespace

BOOL CQWAServices::OnlySubWindowsOf(int nCallerId) const {
  const struct {
    bool open;
    int caller;
  } held[] = {
      {m_pSuppliesContactDlg != nullptr, kCallerSuppliesContact},
      {SheetOpen(m_pCartVerifySheet), kCallerCartVerify},
      {SheetOpen(m_pAlignWizard), kCallerAlignWizard},
      {SheetOpen(m_pCleanWizard), kCallerCleanWizard},
      {m_pCalibrationDlg != nullptr, kCallerCalibration},
      {m_pInkReorderDlg != nullptr, kCallerInkReorder},
      {SheetOpen(m_pPlovaWizard), kCallerPlovaWizard},
      {m_pPlovaReminderDlg != nullptr, kCallerPlovaReminder},
      {m_pCleanRollersDlg != nullptr, kCallerCleanRollers},
      {m_pPlovaParticipateDlg != nullptr, kCallerPlovaParticipate},
      {SheetOpen(m_pCartChangeSheet), kCallerCartChange},
  };
  for (const auto& window : held)
    if (window.open && window.caller != nCallerId) return FALSE;
  return TRUE;
}
