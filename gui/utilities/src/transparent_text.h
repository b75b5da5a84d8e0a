// What the two transparent text controls share: their text rectangle, the alignment flags
// their styles add, and the drag of the parent by a click.
#pragma once

#include "afxwin.h"

namespace transparent_text {

// The window rectangle in the control's own client coordinates, corner by corner, left below
// right also when the control is mirrored.
CRect TextRect(CWnd* control);
// DT_RIGHT for WS_EX_RIGHT, DT_RTLREADING for WS_EX_RTLREADING.
UINT ExtendedStyleFlags(CWnd* control);
// The parent moves as if its caption had been grabbed at the click point.
void DragParent(CWnd* control, CPoint point);

// The format every text is drawn with besides its alignment flags.
inline constexpr UINT kDrawFlags = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS;

}  // namespace transparent_text
