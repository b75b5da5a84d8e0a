// The registration of each control class of this layer, called once at start-up.
#pragma once

namespace platform::controls {

void RegisterButton();
void RegisterStatic();
void RegisterEdit();
void RegisterListBox();
void RegisterComboBox();
void RegisterScrollBar();
void RegisterProgress();
void RegisterTabControl();
void RegisterToolTips();
void RegisterUpDown();
void RegisterListView();
void RegisterTreeView();
void RegisterAnimation();

}  // namespace platform::controls
