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
  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  CRect rect = transparent_text::TextRect(this);
  if (m_bBackgroundSet) dc.FillSolidRect(rect, m_crBackground);
  CString window_text;
  GetWindowText(window_text);
  HFONT font = static_cast<HFONT>(m_Font.GetFont()->GetSafeHandle());
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::SelectObject(dc.m_hDC, font);
  dc.SetTextColor(m_crText);
  m_nAlignment |= transparent_text::ExtendedStyleFlags(this);
  dc.DrawText(m_nTextReplaced == 1 ? m_strText : window_text, -1, rect,
              m_nAlignment | transparent_text::kDrawFlags);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void TransStaticEdit::OnLButtonDown(UINT nFlags, CPoint point) {
  transparent_text::DragParent(this, point);
  Default();
}
