// The control directory's look-ups as the commands and conditions use them: nothing without a
// host.
#pragma once

#include "engine/foundation/std_string.h"
#include "script/script_host.h"

namespace host_lookup {

ScriptWindow* Window(const CStdString& name);
// Null when the window of that name is no tree.
ScriptTree* TreeNamed(const CStdString& name, ScriptWindow** window = nullptr);
// The value the control directory holds for the control of that name.
CStdString ControlValue(const CStdString& name);

}  // namespace host_lookup
