// InkTank: one tank of the older ink display, an assistant hover button whose picture is the
// step of its colour's series that the fill level reaches.
#pragma once

#include "afxwin.h"
#include "utilities/qwa_button.h"

class InkTank : public CQWAButton {
  DECLARE_DYNAMIC(InkTank)
 public:
  // 0 black, 1 to 3 the single colours of four separate inks, 4 colour, 5 photo, 6 no cartridge.
  enum InkColor : int { kBlack = 0, kInk1, kInk2, kInk3, kColour, kPhoto, kNoCartridge };
  enum BmpType : int { kSet0 = 0, kSet1 = 1 };

  InkTank();
  explicit InkTank(int);
  ~InkTank() override;

  void SetColor(InkColor color);
  void SetBmpType(BmpType type) { m_nBmpType = type; }
  void SetInkPercent(int nPercent);
  void DrawInkLevel() { Refresh(); }
  void SetInkLevel(int nLevel);
  void SetDropCount(int nDrops);
  void SetBmpForInkLevel();
  CString GetContainerLabel() const { return m_strLabel; }
  int CalculatePagesRemaining() { return 0; }

 protected:
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) { Default(); }
  DECLARE_MESSAGE_MAP()

  int m_nInkPercent = 0;
  int m_nInkLevel = 0;
  BmpType m_nBmpType = kSet1;
  int m_nFirstBmp = 0;
  int m_nLastBmp = 0;
  int m_nFullDropCount = 0;
  int m_nCurrentBmp = 0;
  CString m_strLabel;
  DWORD m_dwKeyColor = 0x00FF00;

 private:
  // The picture choice, the tank's repaint and the load of the chosen picture.
  void Refresh();
};
