// Puts the standard and common controls in place of the window layer's minimal classes when
// the platform library starts: the window layer's own classes are registered first, so that
// these replace them instead of being replaced.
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
