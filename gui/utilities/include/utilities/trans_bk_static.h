// transbkstatic: a static text drawn over its parent's picture, with a font of its own, a text
// colour, optional background fillings, alignment flags and the option to drag the parent.
// It never erases its background: the parent paints first and the letters go over it.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"

class transbkstatic : public CStatic {
  DECLARE_DYNAMIC(transbkstatic)
 public:
  transbkstatic() = default;
  ~transbkstatic() override = default;

  void SetTextColor(DWORD dwColor) { m_crText = dwColor; }
  void SetBkColor(DWORD dwColor) {
    m_crBackground = dwColor;
    m_bBackgroundSet = 1;
  }
  void SetFillTextBKColor(DWORD dwColor) {
    m_crTextBackground = dwColor;
    m_nFillTextBackground = 1;
  }
  void SetFillTextBK(int nOn) { m_nFillTextBackground = nOn; }
  void SetBold() { SetBold(1); }
  void SetBold(int nOn) {
    m_nBold = nOn;
    m_Font.SetBold(nOn);
  }
  void SetUnderline() {
    m_nUnderline = 1;
    m_Font.SetUnderline(1);
  }
  void SetSize(int nHeight) { m_Font.SetHeight(nHeight); }
  // Flags are added to those collected so far; none is ever removed.
  void SetTextAlignmentFlags(UINT nFlags) { m_nAlignment |= nFlags; }
  // Shown from the next paint on, which the caller asks for.
  void UpdateText(CString strText) {
    m_strText = strText;
    m_nTextReplaced = 1;
  }
  void AllowParentMove() { m_nParentMove = 1; }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  int m_nBold = 0;
  int m_nUnderline = 0;
  int m_nParentMove = 0;
  DWORD m_crText = 0;
  DWORD m_crBackground = 0;
  int m_bBackgroundSet = 0;
  UINT m_nAlignment = 0;
  int m_nTextReplaced = 0;
  CGUIFont m_Font;
  CString m_strText;
  int m_nFillTextBackground = 0;
  DWORD m_crTextBackground = 0xFFFFFF;
};
