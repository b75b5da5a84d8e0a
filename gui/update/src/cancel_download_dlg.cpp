// The question before a download is cancelled.
#include "update/cancel_download_dlg.h"

CCancelDownloadDlg::CCancelDownloadDlg() : CUpdDialog(IDD_CANCEL_DOWNLOAD) {}

void CCancelDownloadDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDOK, m_OK);
  Bind(pDX, IDCANCEL, m_Cancel);
  Bind(pDX, IDC_UPD_PICTURE, m_Picture);
  Bind(pDX, IDC_UPD_CANCEL_QUESTION, m_Question);
}

BOOL CCancelDownloadDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  InitButton(m_OK, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_Cancel, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitPicture(m_Picture, IDB_UPD_PICTURE, CTransStaticBmp::AtOrigin);
  CreatePalette();
  ReadMnemonics({IDOK, IDCANCEL});
  return TRUE;
}

void CCancelDownloadDlg::DrawControls(CDC* pDC) {
  if (m_Picture.m_hWnd) m_Picture.DrawBmp(pDC);
  for (CUpdButton* button : {&m_OK, &m_Cancel})
    if (button->m_hWnd) button->DrawButton(pDC);
}
