// The automatic alignment's pages: CAutoAlignementPage1 lets the user choose automatic or
// manual alignment and prints its page; CAutoAlignementPage2 shows the page printed and what
// the user does next, and ends the wizard.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/align_intro.h"
#include "assistant/maintenance/qwa_page.h"

class CAutoAlignementPage1 : public CQWAPage {
  DECLARE_DYNCREATE(CAutoAlignementPage1)
 public:
  CAutoAlignementPage1();

  CAlignIntro m_Intro;
  CButton m_AutoChoice;
  CButton m_ManualChoice;
  transbkstatic m_AutoText;
  transbkstatic m_ManualText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPrintButton();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};

class CAutoAlignementPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CAutoAlignementPage2)
 public:
  CAutoAlignementPage2();

  CGUIButton m_DoneButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_Logo;
  transbkstatic m_Heading;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Footer;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnDone();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
