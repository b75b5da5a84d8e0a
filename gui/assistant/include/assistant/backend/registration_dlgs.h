// CRegistrationDlg: the offer to register the printer on the maker's web site, which the
// assistant shows for its registration topic; Register opens the registration page, Later asks
// about a reminder first. CRegistrationReminderDlg: asks whether to be reminded to register and
// keeps the answer for the printer as a flag and a date. Both run modally or modeless and let
// the assistant close when they were what it was opened for.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_button.h"
#include "utilities/gui_url_link.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CRegistrationReminderDlg : public CDialog {
 public:
  CRegistrationReminderDlg();
  ~CRegistrationReminderDlg() override;

  // 1 (the default): run modally, OK ends the run with 0; 0: modeless, OK destroys the window.
  void SetModal(int nModal) { m_bModal = nModal; }

  transbkstatic m_Heading;
  transbkstatic m_Text;
  CButton m_RemindCheck;
  CButton m_OKButton;
  // Built as every dialog of the assistant builds it; the reminder keeps the system's colours.
  CPalette256 m_Palette;
  int m_bModal = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  afx_msg void OnOKButton();
  DECLARE_MESSAGE_MAP()
};

class CRegistrationDlg : public CQWADialog {
 public:
  CRegistrationDlg();
  ~CRegistrationDlg() override;

  // 1 (the default): run modally; 0: modeless, the assistant window disabled while it shows.
  void SetModal(int nModal) { m_bModal = nModal; }

  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_SidePicture;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  transbkstatic m_Offer;
  transbkstatic m_Closing;
  CGUIButton m_RegisterButton;
  CGUIButton m_LaterButton;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnRegisterButton();
  afx_msg void OnLaterButton();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  // Ends the modal run, or destroys the window and gives the assistant window back.
  void Close();
};

// Whether a user locale (eight hexadecimal digits) is one of the special offer's: English in the
// United States or Canada.
bool SpecialOfferLocale(const CString& strLocale);
