// CQWAAdvancedPage: page 5, the printer options that belong to no other page: the job-status
// window's options, DOS printing, the web update, the network options, the version, the
// bidirectional-communication switch, the participation programme and the seller's
// application.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_button.h"
#include "utilities/gui_url_link.h"
#include "utilities/jsw_options_dlg.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWAAdvancedPage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAAdvancedPage)
 public:
  CQWAAdvancedPage();
  ~CQWAAdvancedPage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  afx_msg void OnSoftwareLink();
  afx_msg void OnDOSPrintingButton();
  afx_msg void OnBidiCheck();
  afx_msg void OnWebUpdateButton();
  afx_msg void OnNetworkOptionsButton();
  afx_msg void OnJSWOptionsButton();
  afx_msg void OnCustomerConnectButton();
  afx_msg void OnAppLink();
  afx_msg void OnVersionButton();

  // Starts a program; with wait not 0 pumps messages until it ends and answers its exit code.
  // -1 for an empty command line, a failed start, or no wait.
  int LaunchProgram(CString strCommandLine, int nWait);
  // The participation text and the button's state by the level read now.
  void UpdateParticipationButton();
  // Whether the DOS printing button is offered on this printer and system.
  bool DosPrintingOffered() const;

  transbkstatic m_Title;
  transbkstatic m_SoftwareCaption;
  CGUIUrlLink m_SoftwareLink;
  transbkstatic m_Heading6169;
  transbkstatic m_Heading6175;
  transbkstatic m_Heading6168;
  CGUIButton m_JSWButton;
  transbkstatic m_JSWText;
  CGUIButton m_DOSButton;
  transbkstatic m_DOSText;
  CGUIButton m_WebUpdateButton;
  transbkstatic m_WebUpdateText;
  CGUIButton m_NetworkButton;
  transbkstatic m_NetworkText;
  CGUIButton m_VersionButton;
  transbkstatic m_VersionText;
  CGUIButton m_ParticipateButton;
  transbkstatic m_ParticipateText;
  CButton m_BidiCheck;
  CGUIUrlLink m_AppLink;
  transbkstatic m_AppHeading;
  CTransStaticBmp m_Picture6013;
  CTransStaticBmp m_Picture6161;

  int m_bBidiOn = 1;
  int m_iParticipationLevel = 0;
  char m_szLocale[10] = {};
  JSWOptionsDlg m_JSWOptionsDlg;
  CString m_strAppPath;
  CString m_strAppName;
  // The participation wizard while the page runs it.
  CWnd* m_pPlovaWizard = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitPageControls() override;
  void DrawPage(CDC* pDC) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  DECLARE_MESSAGE_MAP()

 private:
  UINT ParticipationText(int level) const;
};
