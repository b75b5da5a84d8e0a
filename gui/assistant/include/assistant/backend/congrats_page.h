// CInstallBackendCongratsPage: the last page of the seller's layout: it congratulates the user
// and offers, by product, the start of the all-in-one centre or Startdeck, the test page, or the
// participation choice with the marketing consent. Continue keeps the answers, starts the
// chosen programs, removes the web package's install root and ends the wizard and the
// assistant; the assistant calls it also on the page never shown.
#pragma once

#include "assistant/backend/backend_page.h"
#include "utilities/data_retriever.h"
#include "utilities/gui_font.h"
#include "utilities/gui_url_link.h"
#include "utilities/ink_display.h"
#include "utilities/ini_file.h"
#include "utilities/registry.h"
#include "utilities/trans_static_bmp.h"

class CInstallBackendCongratsPage : public CBackendPage {
  DECLARE_DYNCREATE(CInstallBackendCongratsPage)
 public:
  // The preload file's answer for a key: 0 none (no file, empty, any other text), 1 the default
  // text (any case; an absent key reads so), 2 "1", 3 "0".
  enum PreloadAnswer { kNoAnswer = 0, kDefault = 1, kOne = 2, kZero = 3 };

  CInstallBackendCongratsPage();
  ~CInstallBackendCongratsPage() override;

  // Ends the wizard and the assistant: nothing of the page is used after it returns.
  void OnContinueButton();
  int GetPreloadCustomValue(CString strKeyName);
  void LaunchTkmg();
  CString GetTkmgPath();
  static CString GetLocaleSettingKey(CString strKey);
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The sheet whose path and start operations the page uses; its parent once shown, and the
  // sheet that holds it when the assistant calls Continue on the page never shown.
  CInstallBackendWizardSheet* m_pOwnerSheet = nullptr;

  int m_bAIO = 0;
  int m_bAutoTestPage = 0;
  int m_bPlovaGUI = 0;
  int m_bStartdeck = 0;

  CBackendButton m_ContinueButton;
  CGUIButton m_TestPageButton;
  CButton m_JoinRadio;
  CButton m_DeclineRadio;
  CButton m_MarketingCheck;
  CButton m_LaunchCheck;
  CGUIUrlLink m_HelpLink;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_AioPicture;
  CTransStaticBmp m_AutoTestPicture;
  transbkstatic m_Title;
  transbkstatic m_Text;
  transbkstatic m_LaunchText;
  transbkstatic m_Lines[4];
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Heading;
  transbkstatic m_Text3;
  QvxIniFile m_IniFile;
  CGUIInkDisplay m_InkDisplay;
  CGUIFont m_BoldFont;
  CDataRetriever m_Retriever;
  CRegistry m_Registry;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnTestPageButton();
  afx_msg void OnParticipationChoice();
  afx_msg void OnHelpLink();
  DECLARE_MESSAGE_MAP()

 private:
  CInstallBackendWizardSheet* Operations();
  void StoreParticipation();
};
