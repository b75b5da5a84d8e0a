// CQWAButton: the assistant's tab-like picture button. It tells its parent of a click as the
// mouse button goes down and stays lowered until its owner raises it; a tip beside it shows
// all the time or only while the pointer is over it.
#pragma once

#include "afxwin.h"
#include "utilities/own_button.h"
#include "utilities/qwa_tip.h"

class CQWAButton : public COwnButton {
  DECLARE_DYNAMIC(CQWAButton)
 public:
  CQWAButton();
  ~CQWAButton() override;

  void SetToolTip(CWnd* pParent, CString strText, COLORREF crText, COLORREF crBack,
                  COLORREF crFrame);
  void LowerButton(int nShowTip);
  void RaiseButton(int nShowTip);
  void ShowTipset(int nShow);
  void SetToolTipLocation(int x, int y);
  void SetAllToolTipsDown(int nOn) { m_bAllTipsDown = nOn; }
  void InitializeHoverState(CDC* pDC);
  void ToolTipClicked(UINT nFlags, CPoint point);
  void ToolTipHovered(UINT nFlags, CPoint point) {}
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }
  DECLARE_MESSAGE_MAP()

  BOOL m_bShowTip = TRUE;
  BOOL m_bTipCreated = FALSE;
  POINT m_ptTip{0, 0};
  CQwaTip m_tip;
  BOOL m_bAllTipsDown = FALSE;
  BOOL m_bTipOffsetSet = FALSE;
  int m_nTipOffsetX = 0;
  int m_nTipOffsetY = 0;

 private:
  // The default tip position: 85 % across and 10 % down the window rectangle.
  void SetToolTipLocation();
  // The tip position as it stands now, explicit or default.
  void PlaceTip();
  void CheckHover(CPoint point);
  void DrawButton(CDC* pDC, CRect rect, UINT nState);
  // The point is on the shape or on the tip (client coordinates).
  bool OverButtonOrTip(CPoint point);
};
