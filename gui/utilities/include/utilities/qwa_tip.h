// CQwaTip: the small tip window beside an assistant hover button, a framed one-line text that
// tells its owner button of clicks and moves over it.
#pragma once

#include "afxwin.h"

class CQWAButton;

class CQwaTip : public CWnd {
  DECLARE_DYNAMIC(CQwaTip)
 public:
  CQwaTip();
  ~CQwaTip() override;

  // A hidden popup owned by `pParent`, of a class that saves what it covers.
  BOOL Create(CWnd* pParent, CString strText, COLORREF crText, COLORREF crBack, COLORREF crFrame,
              CQWAButton* pButton);
  // Sized to the text at `point` (an empty text leaves the window where it is), then shown
  // without activation.
  void Show(CPoint point);
  void Hide() { ShowWindow(SW_HIDE); }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  CString m_strText;
  COLORREF m_crText = 0;
  COLORREF m_crBack = 0;
  COLORREF m_crFrame = 0;
  HFONT m_hFont = nullptr;
  CQWAButton* m_pButton = nullptr;
};
