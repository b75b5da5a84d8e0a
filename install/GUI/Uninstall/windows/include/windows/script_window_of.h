// The script engine's view of a window, as the window side's host hands it out: the windows
// pass it to the engine as the current window of the sections they run. Until a host installs
// its lookup, sections run without a current window.
#pragma once

#include <functional>

#include "script/script_host.h"

class wxWindow;

using ScriptWindowLookup = std::function<ScriptWindow*(wxWindow*)>;
void SetScriptWindowLookup(ScriptWindowLookup lookup);
// Null for a null window and while no lookup is installed.
ScriptWindow* ScriptWindowOf(wxWindow* window);
