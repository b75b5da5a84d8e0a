// The OEM INF store: driver INFs copied into the Windows INF folder as oemN.inf, each with its
// precompiled oemN.pnf.
#pragma once

#include <string>

#include "windef.h"

namespace platform::setup {

struct StorePlan {
  std::string destination;  // the full Windows path of the copy, "C:\WINDOWS\inf\oem3.inf"
  bool duplicate = false;   // an identical INF is in the store already: `destination` is it
};

// Where the INF `source` (a Windows path) goes. Returns 0 or the Windows error.
[[nodiscard]] DWORD PlanStoreCopy(const std::string& source, StorePlan* plan);
// Carries out a plan that is not a duplicate: the copy and its .pnf.
[[nodiscard]] DWORD CommitStoreCopy(const std::string& source, const std::string& media_location,
                                    const StorePlan& plan);
// True when a device's driver was installed from this OEM INF (a file name, "oem3.inf").
bool OemInfInUse(const std::string& file_name);

}  // namespace platform::setup
