// CInstallBackendPage3: the final page of the standard layout: the desktop-icon choice with a
// picture of the icon the product places, the choice to start the all-in-one centre or
// Startdeck, and Finish, which hands both to the sheet's end. The preload file may preset both
// boxes; a program that is not installed clears and disables its boxes.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/gui_font.h"
#include "utilities/trans_static_bmp.h"

class CInstallBackendPage3 : public CBackendPage {
  DECLARE_DYNCREATE(CInstallBackendPage3)
 public:
  CInstallBackendPage3();
  ~CInstallBackendPage3() override;

  // Ends the wizard with both choices; a page without a sheet (never shown) does nothing.
  void OnFinishButton();
  BOOL OnKillActive() override;

  CBackendButton m_FinishButton;
  CButton m_IconCheck;
  CButton m_LaunchCheck;
  CTransStaticBmp m_Desktop;
  CTransStaticBmp m_IconPicture1;
  CTransStaticBmp m_IconPicture2;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_StepPicture;
  CTransStaticBmp m_BannerLogo;
  transbkstatic m_Steps[5];
  transbkstatic m_IconLabel;
  transbkstatic m_Title;
  transbkstatic m_Text;
  transbkstatic m_IconTexts[5];
  transbkstatic m_TextNote;
  transbkstatic m_LaunchText;
  CGUIFont m_BoldFont;
  // The pictures shown now: the desktop's, and the icon's two (on products that are not
  // all-in-one); and the step picture.
  UINT m_nDesktopBitmap = 0;
  UINT m_nIconBitmap1 = 0;
  UINT m_nIconBitmap2 = 0;
  UINT m_nStepBitmap = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnIconCheck();
  DECLARE_MESSAGE_MAP()

 private:
  void InitSteps(bool bRightToLeft);
  // The pictures and the label that follow the icon box's state.
  void ShowIconState(bool bChecked);
};
