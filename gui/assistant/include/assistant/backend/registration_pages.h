// The registration pages of the standard layout. Without the participation programme:
// CInstallBackendPage5 opens the registration page, and CAreYouSure, shown when the user
// declines, keeps whether to be reminded. With it: CInstallBackendPage5Connect, one page with a
// register box and a participation box. The pages keep, for the printer, the flags and dates
// from which the reminders start.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/data_retriever.h"
#include "utilities/gui_font.h"
#include "utilities/gui_url_link.h"
#include "utilities/trans_static_bmp.h"

// What the three pages share: the pictures, the title and the way to the other pages by number.
class CBackendRegistrationPage : public CBackendPage {
  DECLARE_DYNAMIC(CBackendRegistrationPage)
 public:
  explicit CBackendRegistrationPage(UINT nIDTemplate);
  ~CBackendRegistrationPage() override;

  BOOL OnSetActive() override;

  CBackendButton m_NextButton;
  CBackendButton m_CancelButton;
  CBackendButton m_BackButton;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_StepPicture;
  CTransStaticBmp m_BannerLogo;
  CTransStaticBmp m_SidePicture;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_TextNote;
  transbkstatic m_Steps[5];
  UINT m_nStepBitmap = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The pictures, Next, Cancel and Back and the title; the step list when `bSteps`.
  void InitCommon(UINT nSidePicture, bool bSteps);
  // Shows a page by its number in the layout without the language page; one further on with
  // it. Nothing without a wizard sheet.
  void ShowPage(int nNumber);
  // Opens the registration address for the printer.
  void OpenRegistration();
  // Whether Cancel clears its focus mark on activation too.
  bool m_bCancelFocusCleared = true;

  CGUIUrlLink m_Link;
};

class CInstallBackendPage5 : public CBackendRegistrationPage {
  DECLARE_DYNCREATE(CInstallBackendPage5)
 public:
  CInstallBackendPage5();
  ~CInstallBackendPage5() override;

  transbkstatic m_Text2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNextButton();
  afx_msg void OnCancelButton();
  afx_msg void OnBackButton();
  DECLARE_MESSAGE_MAP()
};

class CInstallBackendPage5Connect : public CBackendRegistrationPage {
  DECLARE_DYNCREATE(CInstallBackendPage5Connect)
 public:
  CInstallBackendPage5Connect();
  ~CInstallBackendPage5Connect() override;

  // The key with "_" and the user's locale; an empty key stays empty.
  static CString GetLocaleSettingKey(const CString& strKey);

  transbkstatic m_Text2;
  transbkstatic m_ConnectText1;
  transbkstatic m_ConnectText2;
  CButton m_RegisterCheck;
  CButton m_ParticipateCheck;
  CGUIUrlLink m_HelpLink;
  CGUIFont m_BoldFont;
  CDataRetriever m_Retriever;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnNextButton();
  afx_msg void OnCancelButton();
  afx_msg void OnBackButton();
  afx_msg void OnRegisterCheck();
  afx_msg void OnParticipateCheck();
  afx_msg void OnHelpLink();
  DECLARE_MESSAGE_MAP()
};

class CAreYouSure : public CBackendRegistrationPage {
  DECLARE_DYNCREATE(CAreYouSure)
 public:
  CAreYouSure();
  ~CAreYouSure() override;

  transbkstatic m_SureText;
  CButton m_RemindCheck;

  afx_msg void OnFinishButton();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBackButton();
  DECLARE_MESSAGE_MAP()
};
