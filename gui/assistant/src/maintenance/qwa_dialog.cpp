// The assistant's dialogs on the frame, and their end.
#include "assistant/maintenance/qwa_dialog.h"

#include "assistant/qwa_services.h"

BEGIN_MESSAGE_MAP(CQWADialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM()
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CQWADialog::CQWADialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CQWADialog::~CQWADialog() = default;

BOOL CQWADialog::PreTranslateMessage(MSG* pMsg) {
  if (CQWAFrame::FilterKeys(pMsg, m_nKeyRules)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CQWADialog::OnEraseBkgnd(CDC* pDC) {
  return m_Frame.EraseBackground(pDC);
}

void CQWADialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  m_Frame.DrawItem(nIDCtl, lpDrawItemStruct);
}

HBRUSH CQWADialog::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return m_Frame.CtlColor(pWnd);
}

void CQWADialog::OnPaletteChanged(CWnd* pFocusWnd) {
  m_Frame.OnPaletteChanged(pFocusWnd);
}

BOOL CQWADialog::OnQueryNewPalette() {
  return m_Frame.OnQueryNewPalette();
}

void CQWADialog::EndStep(int nResult, int nCallerId, CDialog** ppHeld) {
  if (m_bModal) {
    EndDialog(nResult);
    return;
  }
  DestroyWindow();
  if (ppHeld) *ppHeld = nullptr;
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(nCallerId);
}
