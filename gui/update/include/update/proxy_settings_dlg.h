// CProxySettingsDlg: the proxy settings dialog of the main update dialog. It shows the proxy
// stored under the product's key (read only: keeping it is the host's business) and reports the
// one the user confirms to the host.
#pragma once

#include "update/upd_dialog.h"

class CProxySettingsDlg : public CUpdDialog {
 public:
  CProxySettingsDlg();

  // Splits a stored proxy text at its last colon: the host before it, the port after it; both
  // empty when there is no colon.
  static void SplitProxy(const CString& proxy, CString& host, CString& port);
  // The port text as a decimal number: leading white space and one sign skipped, the digits up
  // to the first other character, 0 without any; beyond the 32-bit range it stays at the limit.
  static int32_t ParsePort(const CString& text);
  // The stored proxy text; empty when the key or value cannot be read or is not a text that
  // fits 256 bytes with its NUL.
  static CString ReadStoredProxy();

  CUpdButton m_OK;
  CUpdButton m_Cancel;
  CUpdButton m_Help;
  CTransStaticBmp m_Background;
  transbkstatic m_Title;
  transbkstatic m_Texts[3];
  transbkstatic m_HelpLabel;
  CEdit m_Host;
  CEdit m_Port;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;
  void OnOK() override { OnOkButton(); }

  afx_msg void OnOkButton();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
