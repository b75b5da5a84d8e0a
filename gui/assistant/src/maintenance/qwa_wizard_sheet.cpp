// The maintenance wizards' sheet.
#include "assistant/maintenance/qwa_wizard_sheet.h"

BEGIN_MESSAGE_MAP(CQWAWizardSheet, CWizardSheet)
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

HBRUSH CQWAWizardSheet::OnCtlColor(CDC*, CWnd*, UINT) {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CQWAWizardSheet::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  Invalidate(TRUE);
}

BOOL CQWAWizardSheet::OnQueryNewPalette() {
  Invalidate(TRUE);
  return TRUE;
}
