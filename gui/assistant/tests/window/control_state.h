// What the window's tests read of a control: its text and whether it shows.
#pragma once

#include <string>

#include "afxwin.h"

namespace assistant_testing {

// The control's text; empty for a control without a window.
inline std::string WindowText(const CWnd& control) {
  char text[512] = {};
  if (control.m_hWnd) ::GetWindowTextA(control.m_hWnd, text, sizeof text);
  return text;
}

// The control has a window with the visible style (its parents aside).
inline bool Visible(const CWnd& control) {
  return control.m_hWnd && (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_VISIBLE);
}

}  // namespace assistant_testing
