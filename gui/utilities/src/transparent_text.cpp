#include "transparent_text.h"

#include <utility>

namespace transparent_text {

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

UINT ExtendedStyleFlags(CWnd* control) {
  const DWORD ex_style = control->GetExStyle();
  UINT flags = 0;
  if (ex_style & WS_EX_RIGHT) flags |= DT_RIGHT;
  if (ex_style & WS_EX_RTLREADING) flags |= DT_RTLREADING;
  return flags;
}

void DragParent(CWnd* control, CPoint point) {
  if (CWnd* parent = control->GetParent())
    parent->PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

}  // namespace transparent_text
