// The two fonts every control made from a template shares, made once per process for the
// language loaded before the first control: the language's default face and "Courier New",
// both at 10 points. The language's default and fixed face names go to the HTML views.
#pragma once

#include <wx/font.h>

#include "engine/foundation/std_string.h"

// Makes the fonts the first time; later calls change nothing.
void SetUpSharedFonts();
const wxFont& DefaultFont();
const wxFont& FixedFont();
// The language texts "DefaultFont" and "FixedFont"; empty when the language has none.
const CStdString& DefaultFaceName();
const CStdString& FixedFaceName();
// Forgets the fonts, so that the next control makes them for the language loaded then.
void ResetSharedFontsForTest();
