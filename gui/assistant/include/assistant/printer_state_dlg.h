// CPrinterStateDlg: tells the user why the printer cannot take the assistant's job now (busy,
// in error, offline, off, unreachable). Made on the heap for one check and deleted after it.
// It is drawn by the frame's background pass: white, its picture and its two picture buttons,
// in the palette of the assistant's windows.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_button.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

// A picture button of the dialog that can start with its focus rectangle.
class CStateDlgButton : public CGUIButton {
 public:
  void ShowFocusRect() { m_bFocus = TRUE; }
  BOOL HasFocusRect() const { return m_bFocus; }
};

class CPrinterStateDlg : public CQWADialog {
 public:
  CPrinterStateDlg();

  // 1 when the printer may be used (nothing shown); 0 after the dialog told the user why not.
  int CheckPrinterStatus();
  // 1 when a session opened (or none is needed); 0 after the dialog told the user it did not.
  int CheckPrinterConnection();
  CString GetTitle();

  // Whether printer state 7 lets the job go on.
  int m_bStatus7Allowed = 0;
  transbkstatic m_MessageText;
  CStateDlgButton m_HelpButton;
  CStateDlgButton m_OkButton;
  // The message and help topic of the last dialog shown; 0 while none was.
  UINT m_nMessageId = 0;
  int m_nHelpTopic = 0;
  CTransStaticBmp m_Picture;

  HPALETTE Palette() { return static_cast<HPALETTE>(m_Frame.Palette().GetPalette()->m_hObject); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnHelpButton();
  afx_msg void OnSysColorChange();
  DECLARE_MESSAGE_MAP()

 private:
  int Show(UINT message_id, int help_topic);

  CString m_strTitle;
  CString m_strMessage;
};
