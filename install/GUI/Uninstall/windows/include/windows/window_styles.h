// The Windows extended styles of the GUI description on the toolkit's windows. Each window
// keeps the bits it was given (the toolkit has no such styles); of them only the mirrored
// layout (WS_EX_LAYOUTRTL) changes what the toolkit does: the window lays itself out right
// to left.
#pragma once

class wxWindow;

// ORs the bits into the window's extended styles and repaints it; nothing for 0.
void ApplyExtendedStyle(wxWindow* window, int bits);
// The mirrored layout that children do not inherit on Windows 2000 and later and on the 9x
// systems; right-to-left reading and right alignment on NT 4.
void ApplyRTLLayout(wxWindow* window);
// The extended styles the window was given; 0 for any other window.
int GetExtendedStyle(const wxWindow* window);
