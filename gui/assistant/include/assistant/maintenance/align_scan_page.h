// CAlignmentScanCartPage2: the page of an alignment finished by scanning the printed page. It
// marks the scan-back alignment as under way while it is up; Next goes back to the first page,
// Close ends the wizard, both only with a ready printer.
#pragma once

#include "assistant/maintenance/qwa_page.h"

class CAlignmentScanCartPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CAlignmentScanCartPage2)
 public:
  CAlignmentScanCartPage2();

  CGUIButton m_NextButton;
  CGUIButton m_CloseButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_Logo;
  transbkstatic m_Heading;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  transbkstatic m_Footer;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNext();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
