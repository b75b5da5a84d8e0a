// The OK/Cancel prompt.
#include "update/update_confirm_dlg.h"

CUpdateConfirmDlg::CUpdateConfirmDlg() : CUpdDialog(IDD_UPDATE_CONFIRM) {}

void CUpdateConfirmDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDOK, m_OK);
  Bind(pDX, IDCANCEL, m_Cancel);
  Bind(pDX, IDC_UPD_BACKGROUND, m_Background);
  Bind(pDX, IDC_UPD_BANNER, m_Banner);
  Bind(pDX, IDC_UPD_TITLE, m_Title);
  Bind(pDX, IDC_UPD_CONFIRM_TEXT, m_Text);
  Bind(pDX, IDC_UPD_CONFIRM_BOLD1, m_Bold[0]);
  Bind(pDX, IDC_UPD_CONFIRM_BOLD2, m_Bold[1]);
}

BOOL CUpdateConfirmDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  InitPicture(m_Background, IDB_UPD_BACKGROUND, CTransStaticBmp::AtOrigin);
  InitPicture(m_Banner, IDB_UPD_BANNER, CTransStaticBmp::AtOrigin);
  InitButton(m_OK, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_Cancel, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  ReadMnemonics({IDOK, IDCANCEL});
  InitTitle(m_Title);
  for (transbkstatic& text : m_Bold)
    if (text.m_hWnd) text.SetBold();
  CreatePalette();
  return TRUE;
}

void CUpdateConfirmDlg::DrawControls(CDC* pDC) {
  if (m_Background.m_hWnd) m_Background.DrawBmp(pDC);
  for (CUpdButton* button : {&m_Cancel, &m_OK})
    if (button->m_hWnd) button->DrawButton(pDC);
  if (m_Banner.m_hWnd) m_Banner.DrawBmp(pDC);
}
