// The one place where the uninstaller's text meets the GUI toolkit's: a window is handed the
// same bytes the string holds.
#pragma once

#include <wx/string.h>

#include "engine/foundation/std_string.h"

// The GUI toolkit's string holding the same bytes, one character per byte.
wxString ToWxString(const CStdString& text);
// The uninstaller's string holding the toolkit string's characters, one byte each.
CStdString FromWxString(const wxString& text);
