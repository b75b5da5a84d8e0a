// Registers the standard and common controls when the platform library loads, after the window
// layer's own dialog class.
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
