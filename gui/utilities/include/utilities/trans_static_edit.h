// TransStaticEdit: an edit control drawn as a transparent text, as transbkstatic draws, with
// fewer options; a click on it always drags its parent.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"

class TransStaticEdit : public CEdit {
  DECLARE_DYNAMIC(TransStaticEdit)
 public:
  TransStaticEdit() = default;
  ~TransStaticEdit() override = default;

  void SetTextColor(DWORD dwColor) { m_crText = dwColor; }
  void SetBkColor(DWORD dwColor) {
    m_crBackground = dwColor;
    m_bBackgroundSet = 1;
  }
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
  void SetTextAlignmentFlags(UINT nFlags) { m_nAlignment |= nFlags; }
  void UpdateText(CString strText) {
    m_strText = strText;
    m_nTextReplaced = 1;
  }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  int m_nBold = 0;
  int m_nUnderline = 0;
  DWORD m_crText = 0;
  DWORD m_crBackground = 0;
  int m_bBackgroundSet = 0;
  UINT m_nAlignment = 0;
  int m_nTextReplaced = 0;
  CGUIFont m_Font;
  CString m_strText;
};
