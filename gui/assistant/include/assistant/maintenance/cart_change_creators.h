// The creators of the cartridge change wizards (the change path, the cartridge state, the
// verification sheet and its modal run), as the assistant window's table of creators takes them.
#pragma once

#include "assistant/subwindow_creators.h"

void FillCartChangeCreators(QWASubWindowCreators& creators);
