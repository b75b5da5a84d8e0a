// Puts the standard and common controls in place of the window layer's minimal classes when
// the platform library loads: the window layer's own classes are registered first, so that
// these replace them instead of being replaced.
#include <mutex>

#include "controls_internal.h"

namespace platform::window {
void RegisterSystemClasses();
}

namespace platform::controls {
namespace {

struct Registrar {
  Registrar() {
    platform::window::RegisterSystemClasses();
    RegisterButton();
    RegisterStatic();
    RegisterEdit();
    RegisterListBox();
    RegisterComboBox();
    RegisterScrollBar();
    RegisterProgress();
    RegisterTabControl();
    RegisterToolTips();
    RegisterUpDown();
    RegisterListView();
    RegisterTreeView();
    RegisterAnimation();
  }
};
const Registrar g_registrar;

}  // namespace
}  // namespace platform::controls
