// CInstallBackendAutoAlignPage2: the alignment page of printers that align themselves: it
// shows the picture of the sheet the first page printed and its instructions, takes no numbers
// and sends nothing, and moves the wizard on as the alignment pages do, installing the
// companion applications itself when the sheet has no language page.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/trans_static_bmp.h"

class CInstallBackendAutoAlignPage2 : public CBackendPage {
  DECLARE_DYNCREATE(CInstallBackendAutoAlignPage2)
 public:
  CInstallBackendAutoAlignPage2();
  ~CInstallBackendAutoAlignPage2() override;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  int CheckPrinterReady();

  int m_bVaroStyle = 0;

  CBackendButton m_NextButton;
  CBackendButton m_CancelButton;
  CBackendButton m_BackButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_BannerSide;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_BannerLogo;
  transbkstatic m_Steps[5];
  transbkstatic m_Title;
  transbkstatic m_Instructions;
  transbkstatic m_TextBold;
  transbkstatic m_TextHelp;
  transbkstatic m_TextNote;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNextButton();
  afx_msg void OnBackButton();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
