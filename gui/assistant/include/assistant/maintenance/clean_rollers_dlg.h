// CCleanRollersDlg: the numbered steps, with pictures, by which the user cleans the paper-feed
// rollers by hand, worded for the printer's own buttons. Nothing is sent to the printer.
#pragma once

#include "assistant/maintenance/qwa_dialog.h"

// The texts of the feed-button pair by the printer's controls: first (control 6088), second
// (control 6086), and whether the power button feeds (the roller picture changes with it).
struct FeedButtonTexts {
  UINT first = 0;
  UINT second = 0;
  bool power_resume = false;
};
FeedButtonTexts ChooseFeedButtonTexts();

class CCleanRollersDlg : public CQWADialog {
 public:
  explicit CCleanRollersDlg(CWnd* pParentWnd = nullptr);
  ~CCleanRollersDlg() override;

  COwnButton m_DoneButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_RollerPicture;
  transbkstatic m_Heading;
  transbkstatic m_SubHeading;
  transbkstatic m_Step1;
  transbkstatic m_Step2;
  transbkstatic m_FeedSecond;
  transbkstatic m_FeedFirst;
  transbkstatic m_Step4;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDone();
  DECLARE_MESSAGE_MAP()
};
