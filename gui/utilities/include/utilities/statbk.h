// Cstatbk: one item of a dialog's vertical text menu, a static text on a pale background that
// takes the highlight colours while it is the current item or the pointer is over it, and
// tells its dialog when the pointer enters it (WM_COMMAND 1124 with its index).
#pragma once

#include "afxwin.h"

class Cstatbk : public CStatic {
  DECLARE_DYNAMIC(Cstatbk)
 public:
  // The command an item posts to its window when the pointer enters it; lParam is its index.
  static constexpr UINT kItemNotification = 1124;

  Cstatbk();
  ~Cstatbk() override;

  void InitWnd(HWND hWnd) { m_hWndNotify = hWnd; }
  void InitIDSEmptyStr(CString strEmpty) { m_strEmpty = strEmpty; }
  void SetIDENT(int nIdent) { m_nIdent = nIdent; }
  // FALSE for a disabled item, an empty entry and an item without an index.
  BOOL Highlight();
  void Unhighlight();
  BOOL HitTest(CPoint point);
  // Draws the item's text into its parent's context.
  void DrawControl(CDC* pDC);
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

  BOOL IsHighlighted() const { return m_bHighlighted; }
  COLORREF TextColour() const { return m_crText; }

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnSysColorChange();
  DECLARE_MESSAGE_MAP()

  HBRUSH m_hBrush = nullptr;
  BOOL m_bHighlighted = FALSE;
  COLORREF m_crText = 0;
  int m_nIdent = -1;
  HWND m_hWndNotify = nullptr;
  CString m_strEmpty;

 private:
  void DeleteOldBrush(HBRUSH hBrush);
  void TakeLook(BOOL bHighlight);
};
