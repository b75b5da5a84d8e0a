// CQWAPage: a wizard or tab page of the assistant on the frame: white background, the
// controls it registers drawn by the background pass, the palette messages, the keyboard rules
// it chooses, and the end step through its wizard sheet.
#pragma once

#include "afxdlgs.h"
#include "assistant/maintenance/qwa_frame.h"

class CQWAPage : public CPropertyPage {
  DECLARE_DYNAMIC(CQWAPage)
 public:
  explicit CQWAPage(UINT nIDTemplate);
  ~CQWAPage() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The end step: cancels a waiting job when asked and one waits, closes the printer session,
  // ends the wizard sheet (its modal run with the code, or its window), forgets the assistant's
  // pointer to it when given, and lets the assistant shut down for the caller. A page outside a
  // wizard sheet does nothing. Nothing of the page is touched after the shutdown.
  void EndStep(int nResult, int nCallerId, BOOL bCancelWaitingJob, CWnd** ppHeldSheet = nullptr);
  int IsPrinterReady() { return CQWAFrame::IsPrinterReady(); }
  // The keyboard rules the page applies (CQWAFrame::KeyRule).
  int KeyRules() const { return m_nKeyRules; }

 protected:
  CQWAFrame m_Frame{*this};
  // The keyboard rules the page applies (CQWAFrame::KeyRule).
  int m_nKeyRules = 0;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()
};
