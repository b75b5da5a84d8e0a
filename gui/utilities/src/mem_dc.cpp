// The off-screen device context of the dialogs' background passes.
#include "utilities/mem_dc.h"

IMPLEMENT_DYNAMIC(CMemDC, CDC)

CMemDC::CMemDC(CDC* pDC) : m_pDC(pDC), m_bMemDC(!pDC->IsPrinting()) {
  Build(true);
}

CMemDC::CMemDC(CDC* pDC, CRect& rect) : m_pDC(pDC), m_rect(rect), m_bMemDC(!pDC->IsPrinting()) {
  Build(false);
}

void CMemDC::Build(bool clip_box_first) {
  if (!m_bMemDC) {
    m_bPrinting = m_pDC->m_bPrinting;
    m_hDC = m_pDC->m_hDC;
    m_hAttribDC = m_pDC->m_hAttribDC;
    return;
  }
  if (clip_box_first) m_pDC->GetClipBox(&m_rect);
  CreateCompatibleDC(m_pDC);
  if (!clip_box_first) m_pDC->GetClipBox(&m_rect);
  m_bitmap.CreateCompatibleBitmap(m_pDC, m_rect.Width(), m_rect.Height());
  m_pOldBitmap = SelectObject(&m_bitmap);
  SetWindowOrg(m_rect.left, m_rect.top);
}

CMemDC::~CMemDC() {
  if (m_bMemDC) {
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left,
                  m_rect.top, SRCCOPY);
    if (m_hDC && m_pOldBitmap) SelectObject(m_pOldBitmap);
  } else {
    m_hDC = m_hAttribDC = nullptr;
  }
  m_bitmap.DeleteObject();
}
