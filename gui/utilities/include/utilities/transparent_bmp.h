// CTransparentBmp: a bitmap resource drawn with one colour, the key, transparent. Loading
// builds the region of the other pixels once; each draw composes the picture inside that
// region over what the target already shows.
#pragma once

#include "afxwin.h"
#include "utilities/palette256.h"

class CTransparentBmp : public CBitmap {
  DECLARE_DYNAMIC(CTransparentBmp)
 public:
  CTransparentBmp();
  ~CTransparentBmp() override;

  // Loads bitmap `nId` (from `hModule`, else from the module the resource search finds),
  // stretched to `pRect` when given, and returns its region, which stays this object's.
  HRGN LoadTransparent(HINSTANCE hModule, UINT nId, DWORD dwKeyColor, CRect* pRect);
  HRGN LoadTransparent(UINT nId, DWORD dwKeyColor, CRect* pRect);
  HRGN LoadTransparent(UINT nId, DWORD dwKeyColor, int nSaveMode, CRect* pRect);
  // A new region of the bitmap's non-key pixels, at the rectangle's size when given; the
  // caller owns it. Null when the bitmap or the memory for its rectangles is missing.
  HRGN BitmapToRegion(HBITMAP hBitmap, DWORD dwKeyColor, CRect* pRect);
  // Draws at (x, y); a nonzero cx or cy stretches the image inside the composition.
  void TransBlt(CDC* pDC, int x, int y, int cx, int cy);
  void SetBkgnd(CPaintDC* pDC, CRect* pRect);
  bool SetBkgnd(CDC* pDC, CRect* pRect);
  void SetClipRgn(HRGN hLimit);
  void SetMapSystemColors(int nOn);
  void SetOverlap(int nOverlap) { m_nOverlap = nOverlap; }
  void SetSaveBmp(int nSaveMode) { m_nSaveMode = nSaveMode; }
  void SetRgnDefined() { m_nRgnDefined = 1; }
  int ReturnWidth() const { return m_nWidth; }
  int ReturnHeight() const { return m_nHeight; }
  void SetWidth(int nWidth) { m_nWidth = nWidth; }
  void SetHeight(int nHeight) { m_nHeight = nHeight; }

 protected:
  int m_nWidth = 0;
  int m_nHeight = 0;
  HBITMAP m_hImage = nullptr;
  DWORD m_dwKeyColor = 0;
  HRGN m_hRgn = nullptr;
  CPalette256* m_pPalette = nullptr;
  HBITMAP m_hComposition = nullptr;
  int m_nOverlap = 0;
  int m_nComposePending = 1;
  int m_nBkgndSet = 0;
  int m_nRgnDefined = 0;
  HRGN m_hClipRgn = nullptr;
  int m_nSaveMode = 0;
  UINT m_nResourceId = 0;
  CBitmap* m_pTempBitmap = nullptr;
  CRect* m_pTargetRect;
  UINT m_nLoadFlags = LR_SHARED | LR_CREATEDIBSECTION;
  HINSTANCE m_hResModule = nullptr;
  int m_nLoadedWidth = 0;
  int m_nLoadedHeight = 0;

 private:
  HBITMAP LoadImage(int cx, int cy, UINT flags) const;
  // The drawing palette, built from the resource id with the resource module made current.
  void BuildPalette(bool switch_module);
  void FreeLoaded();
};
