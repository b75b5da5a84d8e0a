// CTransStaticBmp: a static control that only marks a place on a dialog, where the transparent
// bitmap it owns is drawn into whatever device context its owner paints.
#pragma once

#include "afxwin.h"
#include "utilities/transparent_bmp.h"

class CTransStaticBmp : public CStatic {
  DECLARE_DYNAMIC(CTransStaticBmp)
 public:
  // Where DrawBmp draws: the context's origin, the parent's top-right corner, or the place.
  enum Position { AtOrigin = 0, TopRight = 1, InPlace = 2 };

  CTransStaticBmp() = default;
  ~CTransStaticBmp() override;

  void Initialize(UINT nId, DWORD dwKeyColor, Position position, HINSTANCE hModule);
  void Initialize(UINT nId, DWORD dwKeyColor, Position position);
  // Measures the place again and asks for a background capture at the next draw.
  void Initialize();
  void DrawBmp(CDC* pDC);
  void DrawBmpWBkgnd(CDC* pDC);
  void ResetBkgnd(CDC* pDC);
  void SetMapSystemColors(int nOn) { m_nMapSysColors = nOn; }
  void SetSaveBmp(int nSaveMode) { m_nSaveMode = nSaveMode; }
  // The region of the picture's non-key pixels; null before a picture is loaded.
  HRGN GetRegion() const { return m_hRgn; }

 protected:
  HRGN m_hRgn = nullptr;
  int m_nNotLoaded = 1;
  int m_nSaveMode = 0;
  CTransparentBmp* m_pBitmap = nullptr;
  CRect m_rcPlace{0, 0, 0, 0};
  DWORD m_dwKeyColor = 0;
  RECT m_rcParent{};
  Position m_ePosition = AtOrigin;
  UINT m_nBitmapId = 0;
  int m_nBkgndPending = 0;
  int m_nMapSysColors = 0;

 private:
  void Measure();
  CPoint Origin() const;
};
