// CTextProgressCtrl: a progress bar that paints itself, a coloured bar and the rest in a
// background colour, with the percentage (or a text of its own) centred over both in colours
// that change where the bar ends.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

class CTextProgressCtrl : public CProgressCtrl {
  DECLARE_DYNAMIC(CTextProgressCtrl)
 public:
  CTextProgressCtrl();
  ~CTextProgressCtrl() override;

  // Each returns the previous position, or -1 without a window (then nothing is stored).
  int SetPos(int nPos);
  int StepIt() { return SetPos(m_nPos + m_nStep); }
  int OffsetPos(int nDelta) { return SetPos(m_nPos + nDelta); }
  void SetRange(int nLower, int nUpper) {
    m_nLower = nLower;
    m_nUpper = nUpper;
  }
  int SetStep(int nStep);
  void SetText(char* pszText) { m_strText = pszText; }
  void SetShowText(int nOn) { m_nShowText = nOn; }
  void SetForeColour(COLORREF cr) { m_crBar = cr; }
  void SetBkColour(COLORREF cr) { m_crBk = cr; }
  void SetTextForeColour(COLORREF cr) { m_crTextOnBk = cr; }
  void SetTextBkColour(COLORREF cr) { m_crTextOnBar = cr; }
  COLORREF GetForeColour() const { return m_crBar; }
  COLORREF GetBkColour() const { return m_crBk; }
  COLORREF GetTextForeColour() const { return m_crTextOnBk; }
  COLORREF GetTextBkColour() const { return m_crTextOnBar; }

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return 1; }
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  int m_nPos = 0;
  int m_nStep = 1;
  int m_nUpper = 100;
  int m_nLower = 0;
  CString m_strText;
  int m_nShowText = 1;
  int m_nBarWidth = -1;
  COLORREF m_crBar;
  COLORREF m_crBk;
  COLORREF m_crTextOnBk = 0;
  COLORREF m_crTextOnBar = 0xFFFFFF;
};
