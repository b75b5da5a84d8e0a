// CUpdateConfirmDlg: the OK/Cancel prompt: 1 after OK, 0 after Cancel.
#pragma once

#include "update/upd_dialog.h"

class CUpdateConfirmDlg : public CUpdDialog {
 public:
  CUpdateConfirmDlg();

  CUpdButton m_OK;
  CUpdButton m_Cancel;
  CTransStaticBmp m_Background;
  CTransStaticBmp m_Banner;
  transbkstatic m_Title;
  transbkstatic m_Text;
  transbkstatic m_Bold[2];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;
};
