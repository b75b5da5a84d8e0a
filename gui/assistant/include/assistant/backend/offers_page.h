// CInstallBackendPage4: the page of the standard layout after the companion applications: the
// step list, the test page and, on English systems of the United States and Canada, the special
// offer; Next leads to the registration page, or past it when registration is switched off.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/gui_url_link.h"
#include "utilities/trans_static_bmp.h"

class CInstallBackendPage4 : public CBackendPage {
  DECLARE_DYNCREATE(CInstallBackendPage4)
 public:
  CInstallBackendPage4();
  ~CInstallBackendPage4() override;

  BOOL OnSetActive() override;
  int CheckPrinterReady();

  // Decided once, at the page's first initialisation.
  int m_bShowSpecialOffer = 0;
  UINT m_nStepBitmap = 0;

  CBackendButton m_NextButton;
  CBackendButton m_CancelButton;
  CBackendButton m_BackButton;
  CGUIButton m_TestPageButton;
  CGUIButton m_OfferButton;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_StepPicture;
  CTransStaticBmp m_BannerLogo;
  transbkstatic m_Title;
  transbkstatic m_TextNote;
  transbkstatic m_Steps[5];
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  transbkstatic m_OfferHeading;
  transbkstatic m_OfferText;
  CGUIUrlLink m_OfferLink;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNextButton();
  afx_msg void OnCancelButton();
  afx_msg void OnBackButton();
  afx_msg void OnTestPageButton();
  afx_msg void OnSpecialOfferButton();
  DECLARE_MESSAGE_MAP()
};
