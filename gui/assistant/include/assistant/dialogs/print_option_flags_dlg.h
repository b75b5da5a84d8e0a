// CPrintOptionFlagsDlg: the one check box of the printer's complete-to-print flag, which OK
// stores, with the use-colour-for-black flag set alike, in the status window's "PSW" subkey.
#pragma once

#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_button.h"
#include "utilities/registry.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CPrintOptionFlagsDlg : public CQWADialog {
 public:
  explicit CPrintOptionFlagsDlg(CWnd* pParent = nullptr);
  ~CPrintOptionFlagsDlg() override;

  BOOL OnInitDialog() override;

  CRegistry m_Registry;
  CString m_strCompleteToPrintName;
  CString m_strUseColorForBlackName;
  CGUIButton m_OKButton;
  CGUIButton m_CancelButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  CButton m_Check;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnOKButton();
  afx_msg void OnCancelButton();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};
