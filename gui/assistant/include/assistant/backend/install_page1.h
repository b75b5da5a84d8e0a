// CInstallBackendPage1: the first page of the install back-end: it offers the first alignment
// of the print heads (checked when the cartridges ask for one), prints the alignment page or
// goes on to the companion applications, and writes the job-status, automatic-media and (in the
// seller's layout) status-window defaults that do not exist yet.
#pragma once

#include "assistant/backend/backend_page.h"
#include "assistant/maintenance/ink_carrier.h"
#include "utilities/gui_font.h"
#include "utilities/registry.h"
#include "utilities/trans_static_bmp.h"

class CInstallBackendPage1 : public CBackendPage {
  DECLARE_DYNCREATE(CInstallBackendPage1)
 public:
  CInstallBackendPage1();
  ~CInstallBackendPage1() override;

  // Touches no control: it runs also on a page that was never shown.
  void InitJswRegistryDefaults();
  void InitPrinterFlagDefaults();
  int CheckPrinterReady();

  BOOL OnSetActive() override;

  int m_bVaroStyle = 0;
  // The carrier picture chosen at set-up.
  UINT m_nCarrierBitmap = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNextButton();
  afx_msg void OnBackButton();
  afx_msg void OnAlignCheck();
  DECLARE_MESSAGE_MAP()

 private:
  void SkipAlignment();

 public:
  CGUIButton m_NextButton;
  CGUIButton m_CancelButton;
  CGUIButton m_BackButton;
  CButton m_AlignCheck;
  CTransStaticBmp m_CarrierBmp;
  CTransStaticBmp m_BannerSide;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_BannerPrinter;
  CTransStaticBmp m_BannerLogo;
  transbkstatic m_Steps[5];
  transbkstatic m_Title;
  transbkstatic m_TextNote;
  transbkstatic m_TextAlign1;
  transbkstatic m_TextAlign2;
  transbkstatic m_TextIntro;
  transbkstatic m_TextBold;
  transbkstatic m_TextSeller;
  CRegistry m_Registry;
  CGUIFont m_BoldFont;
  InkCarrier m_InkCarrier;
  // The instruction the align box's state gives (shown nowhere).
  UINT m_nAlignInstruction = 0;
};
