// The creators of the cleaning wizard, the calibration and roller dialogs, the page-less sheets
// and the supplies contact dialog, as the assistant window's table of creators takes them.
#pragma once

#include "assistant/subwindow_creators.h"

void FillCleaningSuppliesCreators(QWASubWindowCreators& creators);
