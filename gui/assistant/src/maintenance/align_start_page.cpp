// The manual alignment wizard's first page.
#include "assistant/maintenance/align_start_page.h"

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

IMPLEMENT_DYNCREATE(CAlignementPage1, CQWAPage)

BEGIN_MESSAGE_MAP(CAlignementPage1, CQWAPage)
ON_BN_CLICKED(IDC_PRINT, OnPrintButton)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAlignementPage1::CAlignementPage1() : CQWAPage(IDD_ALIGN_START) {
  m_Intro.Register(m_Frame);
  m_Frame.SetDirectErase(true);
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kSwallowAltF4 | CQWAFrame::kReturnAsSpace;
}

void CAlignementPage1::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  m_Intro.Exchange(pDX);
}

BOOL CAlignementPage1::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return TRUE;
  const DWORD ink_style = window->m_InkInfo.InkStyle;
  m_Intro.Initialize(ink_style, window->m_InkInfo, window->m_InfoStruct);
  if (ink_style == 1) SendInkStyle1AlignCommand();
  m_Frame.BringToFrontAtInit(CQWAFrame::kEveryErase);
  return TRUE;
}

void CAlignementPage1::OnPrintButton() {
  g_QWASpy.OutputData(CString("CAlignementPage1::OnPrintButton()"));
  CAlignWizardSheet* sheet = AlignSheetOf(*this);
  if (!sheet) return;
  const int page = sheet->PrintTheAlignment(0, 0);
  if (page != 0 && sheet->m_hWnd) sheet->ShowPageNumber(page);
}

void CAlignementPage1::OnClose() {
  if (!AlignSheetOf(*this) || !g_pQWATabDlg) return;
  ClearOptionalAlignment(&g_pQWATabDlg->m_InkInfo);
  g_QWASpy.OutputData(CString("CAlignementPage1::OnClose()...CBCloseSession"));
  EndStep(0, kCallerAlignWizard, FALSE);
}
