// CTransparentBmp: loading, drawing through the region, and the background capture of the
// background-saving mode, in which the image and the composed picture are kept between draws.
#include "utilities/transparent_bmp.h"

#include <string>

IMPLEMENT_DYNAMIC(CTransparentBmp, CBitmap)

namespace {

SIZE SizeOf(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

template <typename Handle>
void Delete(Handle& handle) {
  if (handle) ::DeleteObject(handle);
  handle = nullptr;
}

}  // namespace

CTransparentBmp::CTransparentBmp() : m_pTargetRect(new CRect(0, 0, 0, 0)) {}

CTransparentBmp::~CTransparentBmp() {
  FreeLoaded();
  Delete(m_hClipRgn);
  delete m_pPalette;
  delete m_pTempBitmap;
  delete m_pTargetRect;
}

void CTransparentBmp::FreeLoaded() {
  Delete(m_hImage);
  Delete(m_hComposition);
  Delete(m_hRgn);
}

HBITMAP CTransparentBmp::LoadImage(int cx, int cy, UINT flags) const {
  return static_cast<HBITMAP>(
      ::LoadImageA(m_hResModule, MAKEINTRESOURCEA(m_nResourceId), IMAGE_BITMAP, cx, cy, flags));
}

HRGN CTransparentBmp::LoadTransparent(HINSTANCE hModule, UINT nId, DWORD dwKeyColor, CRect* pRect) {
  if (!hModule) {
    const std::string name = "#" + std::to_string(nId);
    hModule = AfxFindResourceHandle(name.c_str(), RT_BITMAP);
  }
  FreeLoaded();
  m_hResModule = hModule;
  m_dwKeyColor = dwKeyColor;
  m_nResourceId = nId;
  if (pRect) *m_pTargetRect = *pRect;
  const int cx = pRect ? pRect->Width() : 0;
  const int cy = pRect ? pRect->Height() : 0;
  SIZE loaded{0, 0};
  if (m_nSaveMode) {
    m_hImage = LoadImage(cx, cy, m_nLoadFlags);
    m_hComposition = LoadImage(cx, cy, LR_SHARED);
    loaded = SizeOf(m_hImage);
    m_hRgn = BitmapToRegion(m_hImage, dwKeyColor, nullptr);
  } else {
    HBITMAP image = LoadImage(cx, cy, m_nLoadFlags);
    loaded = SizeOf(image);
    m_hRgn = BitmapToRegion(image, dwKeyColor, pRect);
    if (image) ::DeleteObject(image);
  }
  m_nLoadedWidth = loaded.cx;
  m_nLoadedHeight = loaded.cy;
  m_nWidth = pRect ? pRect->Width() : loaded.cx;
  m_nHeight = pRect ? pRect->Height() : loaded.cy;
  m_nComposePending = 1;
  m_nBkgndSet = 0;
  return m_hRgn;
}

HRGN CTransparentBmp::LoadTransparent(UINT nId, DWORD dwKeyColor, CRect* pRect) {
  return LoadTransparent(nullptr, nId, dwKeyColor, pRect);
}

HRGN CTransparentBmp::LoadTransparent(UINT nId, DWORD dwKeyColor, int nSaveMode, CRect* pRect) {
  m_nSaveMode = nSaveMode;
  return LoadTransparent(nullptr, nId, dwKeyColor, pRect);
}

void CTransparentBmp::SetMapSystemColors(int nOn) {
  if (nOn)
    m_nLoadFlags |= LR_LOADMAP3DCOLORS;
  else
    m_nLoadFlags = LR_DEFAULTCOLOR;
}

void CTransparentBmp::SetClipRgn(HRGN hLimit) {
  Delete(m_hClipRgn);
  m_hClipRgn = ::CreateRectRgn(0, 0, m_nWidth, m_nHeight);
  ::CombineRgn(m_hClipRgn, m_hRgn, hLimit, RGN_AND);
}

void CTransparentBmp::BuildPalette(bool switch_module) {
  delete m_pPalette;
  m_pPalette = new CPalette256;
  const HINSTANCE current = AfxGetResourceHandle();
  if (switch_module && m_hResModule && m_hResModule != current) {
    AfxSetResourceHandle(m_hResModule);
    m_pPalette->CreatePalette256(m_nResourceId);
    AfxSetResourceHandle(current);
  } else {
    m_pPalette->CreatePalette256(m_nResourceId);
  }
}

void CTransparentBmp::TransBlt(CDC* pDC, int x, int y, int cx, int cy) {
  // Nothing was loaded (a bitmap that no module has): nothing to draw.
  if (!m_hRgn) return;
  BuildPalette(true);
  HPALETTE palette = static_cast<HPALETTE>(m_pPalette->GetPalette()->GetSafeHandle());
  HPALETTE old_palette = ::SelectPalette(pDC->m_hDC, palette, TRUE);
  ::RealizePalette(pDC->m_hDC);

  HDC composition = ::CreateCompatibleDC(pDC->m_hDC);
  HDC source = ::CreateCompatibleDC(nullptr);
  ::SelectPalette(composition, palette, TRUE);
  ::RealizePalette(composition);
  ::SelectPalette(source, palette, TRUE);
  ::RealizePalette(source);
  HRGN clip = m_hClipRgn ? m_hClipRgn : m_hRgn;

  if (m_nSaveMode) {
    HGDIOBJ old = ::SelectObject(composition, m_hComposition);
    if (m_nComposePending || m_nOverlap) {
      m_nComposePending = 0;
      if (m_nBkgndSet != 1)
        ::BitBlt(composition, 0, 0, m_nWidth, m_nHeight, pDC->m_hDC, x, y, SRCCOPY);
      HGDIOBJ old_image = ::SelectObject(source, m_hImage);
      ::SelectClipRgn(composition, clip);
      if (cx || cy)
        ::StretchBlt(composition, 0, 0, cx, cy, source, 0, 0, m_nWidth, m_nHeight, SRCCOPY);
      else
        ::BitBlt(composition, 0, 0, m_nWidth, m_nHeight, source, 0, 0, SRCCOPY);
      ::SelectObject(source, old_image);
      ::SelectClipRgn(composition, nullptr);
    }
    ::BitBlt(pDC->m_hDC, x, y, m_nWidth, m_nHeight, composition, 0, 0, SRCCOPY);
    ::SelectObject(composition, old);
  } else {
    m_pTempBitmap = new CBitmap;
    m_pTempBitmap->Attach(::CreateCompatibleBitmap(pDC->m_hDC, m_nWidth, m_nHeight));
    HGDIOBJ old = ::SelectObject(composition, m_pTempBitmap->GetSafeHandle());
    ::BitBlt(composition, 0, 0, m_nWidth, m_nHeight, pDC->m_hDC, x, y, SRCCOPY);
    HBITMAP image = LoadImage(m_nWidth, m_nHeight, m_nLoadFlags);
    const SIZE loaded = SizeOf(image);
    HGDIOBJ old_image = ::SelectObject(source, image);
    ::SelectClipRgn(composition, clip);
    ::StretchBlt(composition, 0, 0, cx || cy ? cx : m_nWidth, cx || cy ? cy : m_nHeight, source, 0,
                 0, loaded.cx, loaded.cy, SRCCOPY);
    ::SelectClipRgn(composition, nullptr);
    ::BitBlt(pDC->m_hDC, x, y, m_nWidth, m_nHeight, composition, 0, 0, SRCCOPY);
    ::SelectObject(source, old_image);
    ::SelectObject(composition, old);
    if (image) ::DeleteObject(image);
    delete m_pTempBitmap;
    m_pTempBitmap = nullptr;
  }

  ::SelectPalette(composition, old_palette, TRUE);
  ::SelectPalette(source, old_palette, TRUE);
  ::SelectPalette(pDC->m_hDC, old_palette, TRUE);
  ::DeleteDC(composition);
  ::DeleteDC(source);
  delete m_pPalette;
  m_pPalette = nullptr;
}

void CTransparentBmp::SetBkgnd(CPaintDC* pDC, CRect* pRect) {
  if (!m_nSaveMode) return;
  m_nBkgndSet = 1;
  m_nComposePending = 1;
  BuildPalette(false);
  HPALETTE palette = static_cast<HPALETTE>(m_pPalette->GetPalette()->GetSafeHandle());
  HPALETTE old_palette = ::SelectPalette(pDC->m_hDC, palette, TRUE);
  ::RealizePalette(pDC->m_hDC);
  HDC memory = ::CreateCompatibleDC(pDC->m_hDC);
  ::SelectPalette(memory, palette, TRUE);
  ::RealizePalette(memory);
  HGDIOBJ old = ::SelectObject(memory, m_hComposition);
  ::BitBlt(memory, 0, 0, pRect->Width(), pRect->Height(), pDC->m_hDC, 0, 0, SRCCOPY);
  ::SelectObject(memory, old);
  ::SelectPalette(memory, old_palette, TRUE);
  ::SelectPalette(pDC->m_hDC, old_palette, TRUE);
  ::DeleteDC(memory);
  delete m_pPalette;
  m_pPalette = nullptr;
}

bool CTransparentBmp::SetBkgnd(CDC* pDC, CRect* pRect) {
  if (!m_nSaveMode) return true;
  m_nComposePending = 1;
  HBITMAP target = static_cast<HBITMAP>(::GetCurrentObject(pDC->m_hDC, OBJ_BITMAP));
  BITMAP info{};
  if (!target || !::GetObjectA(target, sizeof info, &info)) return false;
  const CPoint origin = pDC->GetWindowOrg();
  if (pRect->left > origin.x + info.bmWidth || pRect->top > origin.y + info.bmHeight) return false;
  m_nBkgndSet = 1;
  HDC memory = ::CreateCompatibleDC(pDC->m_hDC);
  HGDIOBJ old = ::SelectObject(memory, m_hComposition);
  ::BitBlt(memory, 0, 0, pRect->Width(), pRect->Height(), pDC->m_hDC, pRect->left, pRect->top,
           SRCCOPY);
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
  return true;
}
