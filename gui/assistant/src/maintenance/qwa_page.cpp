// The assistant's pages on the frame, and their end step.
#include "assistant/maintenance/qwa_page.h"

#include "assistant/qwa_services.h"
#include "utilities/wizard_sheet.h"

IMPLEMENT_DYNAMIC(CQWAPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CQWAPage, CPropertyPage)
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM()
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CQWAPage::CQWAPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0) {}

CQWAPage::~CQWAPage() = default;

BOOL CQWAPage::PreTranslateMessage(MSG* pMsg) {
  if (CQWAFrame::FilterKeys(pMsg, m_nKeyRules)) return TRUE;
  return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CQWAPage::OnEraseBkgnd(CDC* pDC) {
  return m_Frame.EraseBackground(pDC);
}

void CQWAPage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  m_Frame.DrawItem(nIDCtl, lpDrawItemStruct);
}

HBRUSH CQWAPage::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  return m_Frame.CtlColor(pWnd);
}

void CQWAPage::OnPaletteChanged(CWnd* pFocusWnd) {
  m_Frame.OnPaletteChanged(pFocusWnd);
}

BOOL CQWAPage::OnQueryNewPalette() {
  return m_Frame.OnQueryNewPalette();
}

void CQWAPage::EndStep(int nResult, int nCallerId, BOOL bCancelWaitingJob, CWnd** ppHeldSheet) {
  CWizardSheet* sheet =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (!sheet) return;
  if (bCancelWaitingJob && g_pQWATabDlg && g_pQWATabDlg->m_bPrinterJobActive) {
    g_pQWATabDlg->DoCallback(CBCancelJob, nullptr, 0, 0);
    if (g_pQWATabDlg) g_pQWATabDlg->m_bJobCancelled = 1;
  }
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
  if (sheet->m_nWizardFlag) {
    EndDialog(nResult);
  } else {
    sheet->DestroyWindow();
    if (ppHeldSheet) *ppHeldSheet = nullptr;
  }
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(nCallerId);
}
