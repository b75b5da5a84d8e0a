// The one-button notice.
#include "update/update_notice_dlg.h"

CUpdateNoticeDlg::CUpdateNoticeDlg() : CUpdDialog(IDD_UPDATE_NOTICE) {
  m_bRouteDrawItem = false;
}

void CUpdateNoticeDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDCANCEL, m_Button);
  Bind(pDX, IDC_UPD_PICTURE, m_Picture);
  Bind(pDX, IDC_UPD_NOTICE_TEXT, m_Text);
}

BOOL CUpdateNoticeDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  InitPicture(m_Picture, IDB_UPD_PICTURE, CTransStaticBmp::AtOrigin);
  InitButton(m_Button, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  CreatePalette();
  return TRUE;
}

void CUpdateNoticeDlg::DrawControls(CDC* pDC) {
  if (m_Picture.m_hWnd) m_Picture.DrawBmp(pDC);
  if (m_Button.m_hWnd) m_Button.DrawButton(pDC);
}
