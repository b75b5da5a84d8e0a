// The main update dialog and the help both dialogs open.
#include "update/web_update_dlg.h"

#include "htmlhelp.h"
#include "update/upd_globals.h"

namespace {

constexpr DWORD kMainHelpContext = 256;

}  // namespace

void UpdShowHelp(DWORD nContext) {
  const CString file = UpdModuleFolder() + UpdSetting("IDO_PSW_HELPFILE");
  ::HtmlHelpA(nullptr, file, HH_HELP_CONTEXT, nContext);
}

BEGIN_MESSAGE_MAP(CWebUpdateDlg, CUpdDialog)
ON_COMMAND(IDC_UPD_PROXY_BUTTON, OnProxySettings)
ON_COMMAND(IDC_UPD_PROXY_LABEL, OnProxySettings)
ON_COMMAND(IDC_UPD_MAIN_HELP, OnHelpButton)
ON_COMMAND(IDC_UPD_MAIN_HELP_LABEL, OnHelpButton)
END_MESSAGE_MAP()

CWebUpdateDlg::CWebUpdateDlg() : CUpdDialog(IDD_WEB_UPDATE) {}

void CWebUpdateDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDOK, m_OK);
  Bind(pDX, IDCANCEL, m_Cancel);
  Bind(pDX, IDC_UPD_PROXY_BUTTON, m_ProxyButton);
  Bind(pDX, IDC_UPD_MAIN_HELP, m_HelpButton);
  Bind(pDX, IDC_UPD_BACKGROUND, m_Background);
  Bind(pDX, IDC_UPD_MAIN_PICTURE, m_Picture);
  Bind(pDX, IDC_UPD_LOGO, m_Logo);
  Bind(pDX, IDC_UPD_MAIN_TITLE, m_Title);
  Bind(pDX, IDC_UPD_MAIN_TEXT3, m_Texts[0]);
  Bind(pDX, IDC_UPD_MAIN_TEXT, m_Texts[1]);
  Bind(pDX, IDC_UPD_MAIN_TEXT2, m_Texts[2]);
  Bind(pDX, IDC_UPD_MAIN_HELP_LABEL, m_HelpLabel);
  Bind(pDX, IDC_UPD_PROXY_LABEL, m_ProxyLabel);
}

BOOL CWebUpdateDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  InitPicture(m_Background, IDB_UPD_BACKGROUND, CTransStaticBmp::AtOrigin);
  InitPicture(m_Logo, IDB_UPD_LOGO, CTransStaticBmp::AtOrigin);
  InitPicture(m_Picture, IDB_UPD_MAIN_PICTURE, CTransStaticBmp::InPlace);
  InitButton(m_OK, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_Cancel, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_ProxyButton, IDB_UPD_PROXY, IDB_UPD_PROXY_PRESSED);
  InitButton(m_HelpButton, IDB_UPD_HELP, IDB_UPD_HELP_PRESSED);
  ReadMnemonics({IDOK, IDCANCEL});
  InitTitle(m_Title);
  // Without compiled help the buttons take no clicks; their labels still do.
  if (UpdSettingIs("IDO_SUPPORT_CHM", 0)) {
    for (CUpdButton* button : {&m_ProxyButton, &m_HelpButton})
      if (button->m_hWnd) button->ModifyStyle(0, WS_DISABLED);
  }
  CreatePalette();
  return TRUE;
}

void CWebUpdateDlg::DrawControls(CDC* pDC) {
  for (CTransStaticBmp* picture : {&m_Background, &m_Picture, &m_Logo})
    if (picture->m_hWnd) picture->DrawBmp(pDC);
  for (CUpdButton* button : {&m_ProxyButton, &m_HelpButton, &m_Cancel, &m_OK})
    if (button->m_hWnd) button->DrawButton(pDC);
}

void CWebUpdateDlg::OnProxySettings() {
  m_ProxyDlg.SetHostCallback(m_pfnHostCallback);
  m_ProxyDlg.DoModal();
}

void CWebUpdateDlg::OnHelpButton() {
  UpdShowHelp(kMainHelpContext);
}
