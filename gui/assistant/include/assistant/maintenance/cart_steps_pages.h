// The cartridge installation steps pages, the first pages of the installing and verifying
// cartridge wizards: a picture and the steps of opening the printer and installing the
// cartridges, and one visible button that goes on. CCartVerificationPage1AIO is the variant of
// the all-in-one and six-step products.
#pragma once

#include "assistant/maintenance/qwa_page.h"

// The steps' text of each page under the product's settings.
CString AllInOneInstallationSteps();
CString InstallationSteps();

class CCartVerificationPage1 : public CQWAPage {
  DECLARE_DYNCREATE(CCartVerificationPage1)
 public:
  CCartVerificationPage1();

  CGUIButton m_NextButton;
  CGUIButton m_ContinueButton;
  COwnButton m_HelpButton;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_Picture;
  transbkstatic m_Title;
  transbkstatic m_Subtitle;
  transbkstatic m_Steps;
  transbkstatic m_HelpText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnContinuebutton();
  afx_msg void OnNextbutton();
  afx_msg void OnHelpbutton();
  DECLARE_MESSAGE_MAP()
};

class CCartVerificationPage1AIO : public CQWAPage {
  DECLARE_DYNCREATE(CCartVerificationPage1AIO)
 public:
  CCartVerificationPage1AIO();

  CGUIButton m_NextButton;
  CGUIButton m_ContinueButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_Picture;
  transbkstatic m_Subtitle;
  transbkstatic m_Steps;
  transbkstatic m_HelpText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnContinuebutton();
  afx_msg void OnNextbutton();
  afx_msg void OnHelpbutton();
  DECLARE_MESSAGE_MAP()
};
