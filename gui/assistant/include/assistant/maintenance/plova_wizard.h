// CPlovaWizardSheet: the participation programme's wizard: a welcome page that offers Join and
// Decline, and a thank-you page after joining. The choice goes to the data retriever; a
// decline offers the reminder.
#pragma once

#include "assistant/maintenance/qwa_page.h"
#include "assistant/maintenance/qwa_wizard_sheet.h"
#include "utilities/data_retriever.h"
#include "utilities/palette256.h"

class CPlovaWelcomePage : public CQWAPage {
  DECLARE_DYNCREATE(CPlovaWelcomePage)
 public:
  CPlovaWelcomePage();
  ~CPlovaWelcomePage() override;

  CGUIButton m_HelpButton;
  CGUIButton m_DeclineButton;
  CGUIButton m_JoinButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_Picture;
  transbkstatic m_Heading;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  CDataRetriever m_Retriever;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnJoin();
  afx_msg void OnDecline();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};

class CPlovaThankYouPage : public CQWAPage {
  DECLARE_DYNCREATE(CPlovaThankYouPage)
 public:
  CPlovaThankYouPage();
  ~CPlovaThankYouPage() override;

  CGUIButton m_HelpButton;
  CGUIButton m_FinishButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_Picture;
  transbkstatic m_Heading;
  transbkstatic m_Text1;
  transbkstatic m_Text2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnFinish();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};

class CPlovaWizardSheet : public CQWAWizardSheet {
 public:
  explicit CPlovaWizardSheet(CWnd* pParentWnd = nullptr);
  ~CPlovaWizardSheet() override;

  CPlovaWelcomePage* m_pWelcomePage = nullptr;
  CPlovaThankYouPage* m_pThankYouPage = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override { CWizardSheet::DoDataExchange(pDX); }
  afx_msg void OnClose();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  CPalette256 m_Palette;
  CDataRetriever m_Retriever;
};

// The reminder a decline offers: modal, titled by the printer's name.
void RunDeclineReminder();
