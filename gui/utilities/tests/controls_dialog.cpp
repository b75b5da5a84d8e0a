/*
 * Routes the test dialog's erase, control-colour and caption-grab messages to its handlers.
 */
#include "controls_dialog.h"

namespace controls_testing {

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
END_MESSAGE_MAP()

}  // namespace controls_testing
