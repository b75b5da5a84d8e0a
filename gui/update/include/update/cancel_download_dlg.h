// CCancelDownloadDlg: the progress window's question before a download is cancelled: 1 to
// cancel it, 0 to go on.
#pragma once

#include "update/upd_dialog.h"

class CCancelDownloadDlg : public CUpdDialog {
 public:
  CCancelDownloadDlg();

  CUpdButton m_OK;
  CUpdButton m_Cancel;
  CTransStaticBmp m_Picture;
  transbkstatic m_Question;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void DrawControls(CDC* pDC) override;
};
