// Texts of the description resolved as the script resolves its strings (the script's
// extension adds its own variables to the language references and built-in variables).
#pragma once

#include "engine/foundation/std_string.h"

// The text as the script engine resolves it; the text itself when the engine does not.
CStdString ResolveAsScript(const CStdString& text);
