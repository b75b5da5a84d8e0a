// CWebUpdateDlg: the main update dialog (OK to update, Cancel), with its proxy settings dialog
// and help.
#pragma once

#include "update/proxy_settings_dlg.h"
#include "update/upd_dialog.h"

class CWebUpdateDlg : public CUpdDialog {
 public:
  CWebUpdateDlg();

  CProxySettingsDlg m_ProxyDlg;

  CUpdButton m_OK;
  CUpdButton m_Cancel;
  CUpdButton m_ProxyButton;
  CUpdButton m_HelpButton;
  CTransStaticBmp m_Background;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_Logo;
  transbkstatic m_Title;
  transbkstatic m_Texts[3];
  transbkstatic m_HelpLabel;
  transbkstatic m_ProxyLabel;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;

  afx_msg void OnProxySettings();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};

// Opens the web update's help at a context number: the file IDO_PSW_HELPFILE in the DLL's
// folder, without an owner window.
void UpdShowHelp(DWORD nContext);
