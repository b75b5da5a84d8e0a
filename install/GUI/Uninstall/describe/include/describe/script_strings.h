// Texts of the description resolved as the script resolves its strings (the script's
// extension adds its own variables to the language references and built-in variables).
#pragma once

#include "engine/foundation/std_string.h"

// The text as the script engine's extension resolves it; the text itself without one.
CStdString ResolveAsScript(const CStdString& text);
