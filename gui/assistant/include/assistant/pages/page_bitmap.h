// CPageBitmap: the off-screen picture a page draws its controls into once at the window's
// set-up: made compatible with the page's device context, selected into a memory context, and
// deleted with the object.
#pragma once

#include "afxwin.h"

class CPageBitmap : public CBitmap {
 public:
  CPageBitmap() = default;
  ~CPageBitmap() override { DeleteObject(); }
  CPageBitmap(const CPageBitmap&) = delete;
  CPageBitmap& operator=(const CPageBitmap&) = delete;

  BOOL Create(CDC* pDC, int nWidth, int nHeight) {
    return CreateCompatibleBitmap(pDC, nWidth, nHeight);
  }
  // The bitmap that was selected before.
  CBitmap* SelectInto(CDC* pMemDC) { return pMemDC->SelectObject(this); }
};
