// CCaptionBar: paints a replacement caption (a coloured band, a text and a close box) into the
// non-client area of another window, from that window's own non-client handlers.
#pragma once

#include "afxwin.h"

class CCaptionBar : public CWnd {
  DECLARE_DYNAMIC(CCaptionBar)
 public:
  CCaptionBar();
  ~CCaptionBar() override;

  void Initialize(CWnd* pWnd) { m_pWnd = pWnd; }
  void SetCaptionText(CString strText) { m_strText = strText; }
  void SetCaptionBkColor(COLORREF crColor) { m_crCaptionBk = crColor; }
  afx_msg void OnNcPaint();
  // Paints the same caption whether active or not, instead of the default painting.
  afx_msg BOOL OnNcActivate(BOOL bActive);

 protected:
  DECLARE_MESSAGE_MAP()

  CWnd* m_pWnd = nullptr;
  CString m_strText;
  COLORREF m_crCaptionBk;
};
