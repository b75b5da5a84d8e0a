// The moves and deletions that Windows carries out at the next start, as MoveFileEx records
// them in PendingFileRenameOperations.
#pragma once

#include <optional>
#include <string>

#include "windef.h"

namespace platform::files {

// Appends "\??\<source>" and "\??\<target>" (with a leading "!" when the target is to be
// replaced) or "" for a deletion to the REG_MULTI_SZ value. Paths are full Windows paths.
// Returns 0 or the Windows error.
[[nodiscard]] DWORD RecordDelayedMove(const std::string& source,
                                      const std::optional<std::string>& target,
                                      bool replace_existing);

}  // namespace platform::files
