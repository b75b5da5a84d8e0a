// The cartridge change path's entry in the table of creators, filled when the DLL loads.
#include "assistant/maintenance/cart_change_path.h"
#include "assistant/subwindow_creators.h"

namespace {

[[maybe_unused]] const bool g_bCartChangeCreatorsFilled = [] {
  SubWindowCreators().CartChangePathDetermination = &CartChangePathDetermination;
  return true;
}();

}  // namespace
