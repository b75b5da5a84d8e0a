// Registers the standard and common controls when the platform library starts, in place of the
// window layer's own classes, which are registered first so that these replace them.
#include "controls_internal.h"
#include "platform/internal/layer_start.h"

namespace platform::window {
void RegisterSystemClasses();
}

namespace platform::controls {

void Start() {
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

}  // namespace platform::controls
