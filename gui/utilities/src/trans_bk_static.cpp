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
  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  CRect rect = transparent_text::TextRect(this);
  if (m_bBackgroundSet) dc.FillSolidRect(rect, m_crBackground);
  if (m_nFillTextBackground) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(m_crTextBackground);
  }
  CString window_text;
  GetWindowText(window_text);
  HFONT font = static_cast<HFONT>(m_Font.GetFont()->GetSafeHandle());
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::SelectObject(dc.m_hDC, font);
  dc.SetTextColor(m_crText);
  m_nAlignment |= transparent_text::ExtendedStyleFlags(this);
  // The static types 4 to 15 (no word wrap, simple ...) draw one line at the bottom.
  if (GetStyle() & 0xC) m_nAlignment |= DT_SINGLELINE | DT_BOTTOM;
  dc.DrawText(m_nTextReplaced == 1 ? m_strText : window_text, -1, rect,
              m_nAlignment | transparent_text::kDrawFlags);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void transbkstatic::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_nParentMove) transparent_text::DragParent(this, point);
  Default();
}
