// For tests: the font files that AddFontResource has added to the process's font table.
#pragma once

#include <string>
#include <vector>

namespace platform::gdi::testing {

// The full Windows paths of the files in the table, in the order they were first added; a
// file added twice is listed once until it has been removed twice. A machine reset empties it.
std::vector<std::string> AddedFonts();

}  // namespace platform::gdi::testing
