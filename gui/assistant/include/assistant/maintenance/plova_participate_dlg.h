// CPlovaParticipate: the participation programme's choice reviewed and changed at any time:
// join or decline, the seller's marketing offers, the programme's help and privacy help, and
// the program that shows the collected data. Close stores everything; the close box nothing.
#pragma once

#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/data_retriever.h"
#include "utilities/gui_url_link.h"
#include "utilities/registry.h"

// The marketing value's key under HKEY_LOCAL_MACHINE for a serial number; empty when the serial
// number cannot name one key (empty, or holding a backslash that would reach other keys).
CString MarketingKeyPath(const CString& strSerialNumber);

class CPlovaParticipate : public CQWADialog {
 public:
  CPlovaParticipate();
  ~CPlovaParticipate() override;

  CTransStaticBmp m_TopPicture;
  transbkstatic m_Heading;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Separator;
  transbkstatic m_Text3;
  transbkstatic m_Level;
  transbkstatic m_Text4;
  CButton m_JoinRadio;
  CButton m_DeclineRadio;
  CGUIUrlLink m_HelpLink;
  CGUIUrlLink m_PrivacyLink;
  CGUIUrlLink m_ViewLink;
  CButton m_MarketingCheck;
  CGUIButton m_CloseButton;
  CString m_strDllFolder;
  CString m_strViewDataCommand;
  CDataRetriever m_Retriever;
  CRegistry m_Registry;

  afx_msg void OnCloseButton();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnClose();
  afx_msg void OnRadio();
  afx_msg void OnHelpLink();
  afx_msg void OnPrivacyLink();
  afx_msg void OnViewData();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawSeparator(CDC* pDC);
};
