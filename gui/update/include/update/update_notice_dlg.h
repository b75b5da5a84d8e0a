// CUpdateNoticeDlg: the one-button notice; its button, Escape and the close box end it with 0.
#pragma once

#include "update/upd_dialog.h"

class CUpdateNoticeDlg : public CUpdDialog {
 public:
  CUpdateNoticeDlg();

  CUpdButton m_Button;
  CTransStaticBmp m_Picture;
  transbkstatic m_Text;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;
  // An OK command, for which the notice has no button, takes the class library's handling.
  void OnOK() override { CDialog::OnOK(); }
};
