// The page-less cartridge and ink sheets and the job-cancelled notice.
#include "assistant/maintenance/pageless_sheets.h"

#include <cstdlib>

#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

}  // namespace

// ---- The sheets ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPagelessSheet, CWizardSheet)
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CPagelessSheet::CPagelessSheet(UINT nCaptionId, CWnd* pParentWnd)
    : CWizardSheet(pParentWnd), m_nCaptionId(nCaptionId) {}

CPagelessSheet::~CPagelessSheet() = default;

BOOL CPagelessSheet::OnInitDialog() {
  m_Palette.CreatePalette256(IDB_PALETTE);
  const BOOL result = CWizardSheet::OnInitDialog();
  SetWindowText(ResourceText(m_nCaptionId));
  return result;
}

HBRUSH CPagelessSheet::OnCtlColor(CDC*, CWnd*, UINT) {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CPagelessSheet::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  Invalidate(TRUE);
}

BOOL CPagelessSheet::OnQueryNewPalette() {
  Invalidate(TRUE);
  return TRUE;
}

CCartWizardSheet::CCartWizardSheet(CWnd* pParentWnd)
    : CPagelessSheet(IDS_CART_SHEET_TITLE, pParentWnd) {}

CCartWizardSheet::~CCartWizardSheet() = default;

CInkWizardSheet::CInkWizardSheet(CWnd* pParentWnd)
    : CPagelessSheet(IDS_INK_SHEET_TITLE, pParentWnd) {}

CInkWizardSheet::~CInkWizardSheet() = default;

// ---- The job-cancelled notice --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CJobCancelledDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
ON_BN_CLICKED(IDC_NOTICE_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CJobCancelledDlg::CJobCancelledDlg(CWnd* pParentWnd) : CDialog(IDD_JOB_CANCELLED, pParentWnd) {
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddOwnButton(m_CloseButton);
  m_Frame.SetDirectErase(true);
}

CJobCancelledDlg::~CJobCancelledDlg() = default;

void CJobCancelledDlg::ShowNotice() {
  {
    CJobCancelledDlg notice(nullptr);
    notice.DoModal();
  }
  if (CQWAServices* window = g_pQWATabDlg) window->m_bJobCancelled = 0;
}

void CJobCancelledDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_NOTICE_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_NOTICE_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_NOTICE_HEADING, m_Heading);
  DDX_Control(pDX, IDC_STEP_TEXT1, m_Text);
  DDX_Control(pDX, IDC_STEP_TEXT2, m_SecondText);
}

BOOL CJobCancelledDlg::PreTranslateMessage(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CJobCancelledDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Frame.CreatePalette();
  m_Picture.Initialize(IDB_NOTICE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_TopPicture.Initialize(IDB_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  SetWindowText(ResourceText(IDS_JOB_CANCELLED));
  m_CloseButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_CloseButton.SetWindowText(ResourceText(IDS_FINISH));
  m_Heading.SetWindowText(ResourceText(IDS_JOB_CANCELLED));
  m_Heading.SetSize(10 * std::atoi(ResourceText(IDS_HEADING_SIZE_SMALL)));
  m_Heading.SetBold();
  m_Text.SetWindowText(ResourceText(IDS_JOB_CANCELLED_TEXT));
  m_SecondText.SetWindowText(ResourceText(IDS_JOB_CANCELLED_TEXT2));
  m_SecondText.SetBold();
  return TRUE;
}

BOOL CJobCancelledDlg::OnEraseBkgnd(CDC* pDC) {
  m_Frame.EraseBackground(pDC);
  return FALSE;
}

HBRUSH CJobCancelledDlg::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // White, but for the pictures' places, which the background pass has drawn.
  return m_Frame.CtlColor(pWnd);
}

void CJobCancelledDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (nIDCtl == IDC_NOTICE_CLOSE) m_Frame.DrawItem(nIDCtl, lpDrawItemStruct);
}

void CJobCancelledDlg::OnPaletteChanged(CWnd* pFocusWnd) {
  m_Frame.OnPaletteChanged(pFocusWnd);
}

BOOL CJobCancelledDlg::OnQueryNewPalette() {
  return m_Frame.OnQueryNewPalette();
}

void CJobCancelledDlg::OnCloseButton() {
  EndDialog(0);
}
