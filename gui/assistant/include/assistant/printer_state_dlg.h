// CPrinterStateDlg: tells the user why the printer cannot take the assistant's job now (busy,
// in error, offline, off, unreachable). Made on the heap for one check and deleted after it.
#pragma once

#include "afxwin.h"

class CPrinterStateDlg : public CDialog {
 public:
  CPrinterStateDlg();

  // 1 when the printer may be used (nothing shown); 0 after the dialog told the user why not.
  int CheckPrinterStatus();
  // 1 when a session opened (or none is needed); 0 after the dialog told the user it did not.
  int CheckPrinterConnection();
  CString GetTitle();

  // Whether printer state 7 lets the job go on.
  int m_bStatus7Allowed = 0;
  // The message and help topic of the last dialog shown; 0 while none was.
  UINT m_nMessageId = 0;
  int m_nHelpTopic = 0;

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  int Show(UINT message_id, int help_topic);

  CString m_strTitle;
  CString m_strMessage;
};
