// File name patterns as FindFirstFile matches them: * and ?, the DOS rules that let "*.*" and
// "*." find names without a dot and a trailing ? match nothing, all without case.
#pragma once

#include <string_view>

namespace platform::files {

// True when `name` matches `pattern` (both UTF-8; one path component each).
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace platform::files
