// CMemDC: a device context that stands in for a target while a window paints. Drawing goes
// into an off-screen bitmap covering the target's clip box, copied to the target in one block
// transfer when the object is destroyed; a printer target is drawn on directly.
#pragma once

#include "afxwin.h"

class CMemDC : public CDC {
  DECLARE_DYNAMIC(CMemDC)
 public:
  explicit CMemDC(CDC* pDC);
  // The area starts as `rect`; off-screen it becomes the target's clip box all the same.
  CMemDC(CDC* pDC, CRect& rect);
  ~CMemDC() override;

  operator CMemDC*() { return this; }
  CMemDC* operator->() { return this; }

 protected:
  CBitmap m_bitmap;
  CBitmap* m_pOldBitmap = nullptr;
  CDC* m_pDC;
  CRect m_rect;
  BOOL m_bMemDC;

 private:
  void Build(bool clip_box_first);
};
