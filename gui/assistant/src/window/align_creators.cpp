// The alignment wizard's entries in the table of creators, filled when the DLL loads.
#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/subwindow_creators.h"

namespace {

[[maybe_unused]] const bool g_bAlignCreatorsFilled = [] {
  QWASubWindowCreators& creators = SubWindowCreators();
  creators.AlignWizard = &OpenAlignWizard;
  creators.RunAlignWizard = &RunAlignWizard;
  return true;
}();

}  // namespace
