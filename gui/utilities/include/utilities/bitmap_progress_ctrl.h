// CBitmapProgressCtrl: a progress display that reveals a transparent picture step by step in
// one of four fill directions. The owner draws it from its background pass and invalidates
// the revealed region after a position change.
#pragma once

#include "afxwin.h"
#include "utilities/transparent_bmp.h"

class CBitmapProgressCtrl : public CStatic {
  DECLARE_DYNAMIC(CBitmapProgressCtrl)
 public:
  CBitmapProgressCtrl();
  ~CBitmapProgressCtrl() override;

  void InitializeBmp(UINT nPictureId, DWORD dwKeyColor);
  // The position is read as a percentage of the picture, whatever the range.
  int SetPos(int nPos);
  int GetPos() const { return m_nPos; }
  int StepIt() { return SetPos(m_nPos + m_nStep); }
  int OffsetPos(int nDelta) { return SetPos(m_nPos + nDelta); }
  void DrawProgressCtrl(CDC* pDC);
  // The revealed part in the parent's coordinates; the control's, rebuilt on every call.
  HRGN GetClipRgn();
  void SetFillDirection(int nDirection) { m_nFillDirection = nDirection; }
  void SetShowText(int nOn);
  void SetText(char* pszText) { m_strText = pszText; }
  void SetTextForeColour(DWORD cr) { m_crTextFore = cr; }
  void SetTextBkColour(DWORD cr) { m_crTextBk = cr; }
  void SetForeColour(DWORD cr) { m_crBar = cr; }
  void SetBkColour(DWORD cr) { m_crBk = cr; }
  void SetRange(int nLower, int nUpper) {
    m_nLower = nLower;
    m_nUpper = nUpper;
  }
  int SetStep(int nStep);
  DWORD GetForeColour() const { return m_crBar; }
  DWORD GetBkColour() const { return m_crBk; }
  DWORD GetTextForeColour() const { return m_crTextFore; }
  DWORD GetTextBkColour() const { return m_crTextBk; }

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return 0; }
  DECLARE_MESSAGE_MAP()

  int m_nPos = 0;
  int m_nStep = 1;
  int m_nUpper = 100;
  int m_nLower = 0;
  float m_fHeight = 0;
  float m_fWidth = 0;
  CString m_strText;
  int m_nShowText = 1;
  COLORREF m_crBar;
  COLORREF m_crBk;
  COLORREF m_crTextFore = 0;
  COLORREF m_crTextBk = 0xFFFFFF;
  int m_nFillDirection = 0;
  CRect m_rcPlace{0, 0, 0, 0};
  HRGN m_hPictureRgn = nullptr;
  HRGN m_hDrawRgn = nullptr;
  HRGN m_hClipRgn = nullptr;
  CRgn* m_pPosRgn;
  HBITMAP m_hPicture = nullptr;
  CTransparentBmp* m_pBitmap = nullptr;
};
