// The list of a combo box: a list box of the class "ComboLBox", a pop-up that the combo box
// drops and that reports what the person chose back to it.
#pragma once

#include "windows.h"

namespace platform::controls {

// Makes the hidden list of `combo`, taking its owner-draw and sort styles.
HWND CreateComboList(HWND combo, DWORD combo_style);
// What the list tells its combo box: the selection moved (by the mouse or the keys while it
// is dropped), or the drop ended by a choice (`chosen`) or by a cancel.
void ComboListSelChanged(HWND combo);
void ComboListEnded(HWND combo, bool chosen);

}  // namespace platform::controls
