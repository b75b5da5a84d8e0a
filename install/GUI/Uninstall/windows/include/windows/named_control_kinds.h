// The branches of the named-control operations for the list, combo, grid, check, radio and
// bitmap list controls. Each of these controls adds them when its first instance is made, so
// that a script reaches no such control before they are there.
#pragma once

void AddListControlKinds();
