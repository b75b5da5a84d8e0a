// The script engine's views of the list, combo, grid, splitter and menu controls: null for a
// window of another class. The host's window wrapper hands these out as its class views.
#pragma once

#include "script/script_host.h"

class wxWindow;

ScriptListBox* ListBoxViewOf(wxWindow* window);
ScriptComboBox* ComboBoxViewOf(wxWindow* window);
ScriptGrid* GridViewOf(wxWindow* window);
ScriptSplitter* SplitterViewOf(wxWindow* window);
ScriptDropdownMenu* DropdownMenuViewOf(wxWindow* window);
