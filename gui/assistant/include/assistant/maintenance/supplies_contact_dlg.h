// CInkSuppliesContactDlg: where to buy supplies: the seller's supplies page, a reseller's page
// and the local page of the seller's telephone numbers, each of which a product may hide. Run
// modally or created modeless, as its opener sets with SetModal; the object is always its
// opener's, a modeless close destroys only the window.
#pragma once

#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_url_link.h"

class CInkSuppliesContactDlg : public CQWADialog {
 public:
  explicit CInkSuppliesContactDlg(CWnd* pParentWnd = nullptr);
  ~CInkSuppliesContactDlg() override;

  // 1 (the default): run modally, closing ends the run; 0: created modeless, closing destroys
  // the window and clears the assistant window's supplies-contact pointer.
  void SetModal(int nModal) { m_bModal = nModal ? TRUE : FALSE; }

  CString m_strDllFolder;
  CTransStaticBmp m_SidePicture;
  CGUIButton m_CloseButton;
  CGUIButton m_HelpButton;
  CGUIUrlLink m_SuppliesLink;
  CGUIUrlLink m_ResellerLink;
  CGUIUrlLink m_PhoneLink;
  transbkstatic m_Heading;
  transbkstatic m_Label;
  transbkstatic m_SuppliesLabel;
  transbkstatic m_PhoneLabel;
  transbkstatic m_Note;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnCloseContact();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  afx_msg void OnSuppliesLink();
  afx_msg void OnResellerLink();
  afx_msg void OnPhoneLink();
  DECLARE_MESSAGE_MAP()
};
