// CQWADialog: a dialog of the assistant on the frame, run modally or created modeless; it keeps
// its own modal flag and ends by the frame's pattern.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/qwa_frame.h"

class CQWADialog : public CDialog {
 public:
  CQWADialog(UINT nIDTemplate, CWnd* pParentWnd);
  ~CQWADialog() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  int IsPrinterReady() { return CQWAFrame::IsPrinterReady(); }

  // Set by a caller that creates the dialog modeless.
  BOOL m_bModal = TRUE;

 protected:
  // Ends the dialog: its modal run with the code; or, modeless, its window, the assistant's
  // pointer to it when given and the shutdown for the caller, touching nothing after it.
  void EndStep(int nResult, int nCallerId, CDialog** ppHeld = nullptr);

  CQWAFrame m_Frame{*this};
  int m_nKeyRules = 0;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()
};
