// transbkstatic's painting: letters only over the parent's picture, unless a background or a
// text background is asked for. The flags that the styles add stay in the alignment flags.
#include "utilities/trans_bk_static.h"

#include "transparent_text.h"

IMPLEMENT_DYNAMIC(transbkstatic, CStatic)

BEGIN_MESSAGE_MAP(transbkstatic, CStatic)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void transbkstatic::OnPaint() {
  const transparent_text::Look look{&m_Font,
                                    m_crText,
                                    m_bBackgroundSet ? &m_crBackground : nullptr,
                                    m_nFillTextBackground ? &m_crTextBackground : nullptr,
                                    true,
                                    m_nTextReplaced == 1 ? &m_strText : nullptr};
  transparent_text::Paint(this, look, m_nAlignment);
}

void transbkstatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_nParentMove) transparent_text::DragParent(this, point);
  Default();
}
