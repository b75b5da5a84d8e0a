// CQWAWizardSheet: the sheet of a maintenance wizard: white behind its controls, deaf to system
// colour changes, and repainted whole when the palette changes.
#pragma once

#include "utilities/wizard_sheet.h"

class CQWAWizardSheet : public CWizardSheet {
 public:
  explicit CQWAWizardSheet(CWnd* pParentWnd = nullptr) : CWizardSheet(pParentWnd) {}

 protected:
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()
};
