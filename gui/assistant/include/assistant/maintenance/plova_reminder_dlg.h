// CPlovaReminderDlg: the participation programme's reminder, whose one check box asks to be
// reminded later; on closing it stores the answer for the printer as a flag and a date. It
// keeps the standard dialog look.
#pragma once

#include "afxwin.h"
#include "utilities/trans_bk_static.h"

class CPlovaReminderDlg : public CDialog {
 public:
  CPlovaReminderDlg();
  ~CPlovaReminderDlg() override;

  // 1 (the default): run modally, closing ends the run with 0; 0: modeless, closing destroys
  // the window.
  void SetModal(int nModal) { m_bModal = nModal; }
  // 1 (the default): the title is the reminder's own; 0: the printer's name.
  void SetUseDefaultTitle(int nDefault) { m_bUseDefaultTitle = nDefault; }

  transbkstatic m_Heading;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  CButton m_HelpButton;
  CButton m_CloseButton;
  CButton m_RemindCheck;
  int m_bModal = 1;
  int m_bUseDefaultTitle = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  afx_msg void OnCloseReminder();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
