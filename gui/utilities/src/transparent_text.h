// What the two transparent text controls share: their painting over the parent's picture
// and the drag of the parent by a click.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"

namespace transparent_text {

// What one paint of a control draws with; a null colour is one that was not set.
struct Look {
  CGUIFont* font;
  COLORREF text_colour;
  const COLORREF* background;       // fills the whole text rectangle
  const COLORREF* text_background;  // fills the letters' cells only
  bool bottom_line_rule;            // the static types 4 to 15 draw one line at the bottom
  const CString* replaced;          // drawn instead of the window text
};

// Paints the control's text over what its parent drew; the flags its styles add stay in
// `alignment`.
void Paint(CWnd* control, const Look& look, UINT& alignment);
// The parent moves as if its caption had been grabbed at the click point.
void DragParent(CWnd* control, CPoint point);

}  // namespace transparent_text
