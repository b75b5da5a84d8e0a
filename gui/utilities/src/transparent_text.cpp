#include "transparent_text.h"

#include <utility>

namespace transparent_text {
namespace {

// The format every text is drawn with besides its alignment flags.
constexpr UINT kDrawFlags = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;

// The window rectangle in the control's own client coordinates, corner by corner, left below
// right also when the control is mirrored.
CRect TextRect(CWnd* control) {
  CRect rect;
  control->GetWindowRect(&rect);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  ::ScreenToClient(control->m_hWnd, &corners[0]);
  ::ScreenToClient(control->m_hWnd, &corners[1]);
  rect = CRect(corners[0], corners[1]);
  if (control->GetExStyle() & WS_EX_LAYOUTRTL) std::swap(rect.left, rect.right);
  return rect;
}

}  // namespace

void Paint(CWnd* control, const Look& look, UINT& alignment) {
  CPaintDC dc(control);
  dc.SetBkMode(TRANSPARENT);
  CRect rect = TextRect(control);
  if (look.background) dc.FillSolidRect(rect, *look.background);
  if (look.text_background) {
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(*look.text_background);
  }
  CString window_text;
  control->GetWindowText(window_text);
  HFONT font = static_cast<HFONT>(look.font->GetFont()->GetSafeHandle());
  control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::SelectObject(dc.m_hDC, font);
  dc.SetTextColor(look.text_colour);
  const DWORD ex_style = control->GetExStyle();
  if (ex_style & WS_EX_RIGHT) alignment |= DT_RIGHT;
  if (ex_style & WS_EX_RTLREADING) alignment |= DT_RTLREADING;
  if (look.bottom_line_rule && (control->GetStyle() & 0xC)) alignment |= DT_SINGLELINE | DT_BOTTOM;
  dc.DrawText(look.replaced ? *look.replaced : window_text, -1, rect, alignment | kDrawFlags);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void DragParent(CWnd* control, CPoint point) {
  if (CWnd* parent = control->GetParent())
    parent->PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

}  // namespace transparent_text
