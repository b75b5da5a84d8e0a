// CNetworkOptionsDialog: the printer's two network switches (network errors in the status
// window, peer-to-peer printing), kept in the assistant window and stored on OK, and the two
// outside programs it starts: the network configuration utility and the install helper that
// asks for the PC name and PIN.
#pragma once

#include "afxwin.h"
#include "utilities/gui_url_link.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"

class CNetworkOptionsDialog : public CDialog {
 public:
  explicit CNetworkOptionsDialog(CWnd* pParent = nullptr);
  ~CNetworkOptionsDialog() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  CButton m_UtilityButton;
  CButton m_ShowErrorsCheck;
  CButton m_HelpButton;
  CButton m_P2PCheck;
  CGUIUrlLink m_PCNamePINLink;
  transbkstatic m_Text6185;
  transbkstatic m_Text6184;
  transbkstatic m_Heading;
  transbkstatic m_ConfigText;
  transbkstatic m_Text6186;
  CPalette256 m_Palette;
  CString m_strAssistantFolder;
  BYTE m_bBringToFront = 0;
  int m_bHelperStarted = 0;
  HANDLE m_hHelperProcess = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  afx_msg void OnSave();
  afx_msg void OnP2PClicked();
  afx_msg void OnNetworkUtility();
  afx_msg void OnPCNamePIN();
  afx_msg void OnHelpTopic522();
  afx_msg void OnHelpTopic524();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // Starts a program of the system folder detached; the process handle on success (the caller
  // owns it), null otherwise. `result` is CreateProcess's.
  HANDLE StartProgram(const CString& command_line, BOOL* result);
  void ShowHelp(int nTopic);
  void ReleaseHelper();
};
