// CMenuButton: a flat, colour-filled button for menu-like choices, with a raised or sunken
// one-pixel border, a left-aligned text in the product's GUI font and a small triangle beside
// the text. It reacts to the mouse only where a picture initialisation gave it a shape.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"
#include "utilities/own_button.h"

class CMenuButton : public COwnButton {
  DECLARE_DYNAMIC(CMenuButton)
 public:
  CMenuButton();
  ~CMenuButton() override;

  void SetArrowPos(int nPos) { m_nArrowPos = nPos; }
  void SetUpBorder(BOOL bOn) { m_bUpBorder = bOn; }
  void SetUpColor(COLORREF cr) { m_crUp = cr; }
  void SetDownColor(COLORREF cr) { m_crDown = cr; }
  void SetHoverColor(COLORREF cr) { m_crHover = cr; }
  void LowerButton(int);
  void RaiseButton(int);
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

  int m_nArrowPos = 0;
  BOOL m_bUpBorder = TRUE;
  COLORREF m_crUp;
  COLORREF m_crDown;
  COLORREF m_crHover;
  CGUIFont m_font;
  BOOL m_bMenuDown = FALSE;
  BOOL m_bFocus = FALSE;
};
