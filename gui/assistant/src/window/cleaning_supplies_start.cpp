// The cleaning, calibration, roller, page-less sheet and supplies windows take their places in
// the table of creators when the DLL loads.
#include "assistant/maintenance/cleaning_supplies_creators.h"

namespace {

const bool g_bCleaningSuppliesCreators = (FillCleaningSuppliesCreators(SubWindowCreators()), true);

}  // namespace
