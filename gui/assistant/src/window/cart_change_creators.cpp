// The cartridge change wizards take their places in the table of creators when the DLL loads.
#include "assistant/maintenance/cart_change_creators.h"

namespace {

[[maybe_unused]] const bool g_bCartChangeCreatorsFilled =
    (FillCartChangeCreators(SubWindowCreators()), true);

}  // namespace
