// The drawing palette of the shared controls and their dialogs: the first 256 colours of a
// bitmap's table, the entries a shorter table lacks left black.
#include "utilities/palette256.h"

IMPLEMENT_DYNAMIC(CPalette256, CPalette)

CPalette256::~CPalette256() {
  m_Palette.DeleteObject();
}

void CPalette256::CreatePalette256(UINT nBitmapId) {
  HBITMAP bitmap =
      static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nBitmapId),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  CreatePalette256(bitmap);
  if (bitmap) ::DeleteObject(bitmap);
}

void CPalette256::CreatePalette256(HBITMAP hBitmap) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  RGBQUAD table[256] = {};
  if (dc && hBitmap) {
    HGDIOBJ old = ::SelectObject(dc, hBitmap);
    ::GetDIBColorTable(dc, 0, 256, table);
    ::SelectObject(dc, old);
  }
  struct {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY entries[256];
  } palette{0x300, 256, {}};
  for (int i = 0; i < 256; ++i)
    palette.entries[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
  m_Palette.DeleteObject();
  m_Palette.CreatePalette(reinterpret_cast<LOGPALETTE*>(&palette));
  if (dc) ::DeleteDC(dc);
}
