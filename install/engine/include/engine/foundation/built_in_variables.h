// The built-in variables written between dollar signs ($WINDOWS_DIR$, $LANGUAGE$ ...): facts
// of the machine computed when they are asked for.
#pragma once

#include "engine/foundation/std_string.h"

// The value of one name (without case); empty for a name outside the set.
CStdString GetBuiltInVariable(const CStdString& name);
// Every $NAME$ replaced; a text whose values keep bringing new references stops after
// kMaxVariablePasses replacements, with a log line.
CStdString ExpandBuiltInVariables(const CStdString& text);

inline constexpr int kMaxVariablePasses = 1000;
