// The test page: one picture, from the product CD when the product allows it and the CD is
// found, else from the bitmap DLL, scaled to the printer's printable area and printed.
#pragma once

#include "afx.h"

// The root of the drive where the last search for the product CD stopped ("D:\"), empty until
// a search has run, is the setup back-end's g_szCDRoot.
#include "assistant/backend/install_state.h"

// Prints the test page on that printer; failures are traced only.
void PrintTheTestPage(CString strPrinterName);

namespace qwa_test_page {

// Where the picture of bw x bh pixels goes on a printable area of W x H (the physical size
// less four horizontal and eight vertical offsets) with the printer's offsets ox, oy.
struct Placement {
  int x = 0, y = 0, width = 0, height = 0;
};
Placement PlacePicture(int bw, int bh, int printable_width, int printable_height, int ox, int oy);

}  // namespace qwa_test_page
