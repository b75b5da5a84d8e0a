// CUpdButton: the bitmap button of the web update's windows. The windows' objects outlive their
// windows, so a button that ended its window while pressed starts the next window in its
// normal look again.
#pragma once

#include "utilities/gui_button.h"

class CUpdButton : public CGUIButton {
 public:
  // The look of a button nobody has touched: not pressed, not hovered, no capture or focus.
  void ResetLook() {
    m_bPressed = FALSE;
    m_bHover = FALSE;
    m_bCaptured = FALSE;
    m_bFocus = FALSE;
    m_nLastState = 0;
  }
};
