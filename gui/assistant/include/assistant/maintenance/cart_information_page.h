// CCartInformation: the cartridge verification wizard's page for printers whose cartridge
// information is not trusted: fixed texts about the cartridges and two pictures, a way back to
// the installation steps, help and Close, which ends the printer session and the wizard.
#pragma once

#include "assistant/maintenance/qwa_page.h"

class CCartInformation : public CQWAPage {
  DECLARE_DYNCREATE(CCartInformation)
 public:
  CCartInformation();

  CGUIButton m_HelpButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_SidePicture;
  transbkstatic m_Title;
  transbkstatic m_Subtitle;
  transbkstatic m_Lines[10];
  transbkstatic m_Note;
  CGUIButton m_BackButton;
  CGUIButton m_CloseButton;
  // Set by the wizard sheet before it adds the page, in installation mode only.
  BYTE m_bShowBackButton = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnCloseButton();
  afx_msg void OnBackButton();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
