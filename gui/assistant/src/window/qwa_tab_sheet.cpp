// The assistant window's tab sheet.
#include "assistant/qwa_tab_sheet.h"

#include "assistant/resource_ids.h"

IMPLEMENT_DYNAMIC(CQWATabSheet, CWizardSheet)

BEGIN_MESSAGE_MAP(CQWATabSheet, CWizardSheet)
ON_WM_CLOSE()
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CQWATabSheet::CQWATabSheet(CRect& rectPage, const char* pszTitle, int, STATUSINFO* pStatus,
                           CWnd* pParentWnd)
    : CWizardSheet(rectPage, pParentWnd) {
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_rectPage = rectPage;
  m_pHomePage = new CQWAHomePage;
  m_pFeaturesPage = new CQWAPrinterFeaturesPage;
  m_pTroubleshootingPage = new CQWATroubleshootingPage;
  AddPage(m_pHomePage);
  AddPage(m_pFeaturesPage);
  AddPage(m_pTroubleshootingPage);
  // Only ink style 1 has tanks; a record without ink reads as style 0.
  const int style = pStatus && pStatus->lpInk ? pStatus->lpInk->InkStyle : 0;
  if (style == 1) {
    m_pInkTanksPage = new CQWAInkTanksPage;
    AddPage(m_pInkTanksPage);
  } else {
    m_pInkCartridgePage = new CQWAInkCartridgePage;
    AddPage(m_pInkCartridgePage);
  }
  m_pContactPage = new CQWAContactInfoPage;
  m_pAdvancedPage = new CQWAAdvancedPage;
  AddPage(m_pContactPage);
  AddPage(m_pAdvancedPage);
  SetWizardTitle(pszTitle ? pszTitle : "");
  m_pStatus = pStatus;
  m_nDropDownPending = 0;
}

CQWATabSheet::~CQWATabSheet() {
  // The pages go after the sheet's window, which still uses them.
  if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
  delete m_pHomePage;
  delete m_pFeaturesPage;
  delete m_pTroubleshootingPage;
  delete m_pInkTanksPage;
  delete m_pContactPage;
  delete m_pAdvancedPage;
  delete m_pInkCartridgePage;
}

CQWATabPage* CQWATabSheet::TabPage(int nPage) const {
  if (nPage < 0 || nPage >= GetPageCount()) return nullptr;
  return dynamic_cast<CQWATabPage*>(GetPage(nPage));
}

void CQWATabSheet::SetDropDownRequest(int32_t nPending, int32_t nList) {
  m_nDropDownPending = nPending;
  m_nDropDownList = nList;
}

void CQWATabSheet::OpenRequestedDropDown() {
  const int32_t list = m_nDropDownList;
  m_nDropDownPending = 0;
  if (!m_pFeaturesPage || !m_pFeaturesPage->m_hWnd) return;
  m_pFeaturesPage->DropDownList(list);
}

void CQWATabSheet::OnClose() {
  DestroyWindow();
}

HBRUSH CQWATabSheet::OnCtlColor(CDC*, CWnd*, UINT) {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

BOOL CQWATabSheet::OnEraseBkgnd(CDC*) {
  return FALSE;
}

void CQWATabSheet::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  Invalidate(TRUE);
}
