// TransStaticEdit's painting: transbkstatic's, without the text background and the one-line
// rule.
#include "utilities/trans_static_edit.h"

#include "transparent_text.h"

IMPLEMENT_DYNAMIC(TransStaticEdit, CEdit)

BEGIN_MESSAGE_MAP(TransStaticEdit, CEdit)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void TransStaticEdit::OnPaint() {
  const transparent_text::Look look{&m_Font, m_crText, m_bBackgroundSet ? &m_crBackground : nullptr,
                                    nullptr, false,    m_nTextReplaced == 1 ? &m_strText : nullptr};
  transparent_text::Paint(this, look, m_nAlignment);
}

void TransStaticEdit::OnLButtonDown(UINT nFlags, CPoint point) {
  transparent_text::DragParent(this, point);
  Default();
}
