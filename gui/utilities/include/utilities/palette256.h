// CPalette256: a 256-entry logical palette built from the colour table of an 8-bit bitmap,
// which dialogs select and realise before they paint on 256-colour displays.
#pragma once

#include "afxwin.h"

class CPalette256 : public CPalette {
  DECLARE_DYNAMIC(CPalette256)
 public:
  CPalette256() = default;
  ~CPalette256() override;

  // From a bitmap of the current resource module.
  void CreatePalette256(UINT nBitmapId);
  // From a bitmap that stays the caller's.
  void CreatePalette256(HBITMAP hBitmap);
  CPalette* GetPalette() { return &m_Palette; }

 protected:
  CPalette m_Palette;
};
