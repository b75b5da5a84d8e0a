// What the module code answers the layers above it about resources, beyond FindResource and
// its companions: the VERSIONINFO of a module file, for GetFileVersionInfo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::resources {

// The RT_VERSION block of the module file at a Windows path: the loaded module's resources when
// it is loaded under that path, else the file's. Nothing when the file has none.
std::optional<std::vector<BYTE>> ModuleVersionBlock(const std::string& windows_path);

}  // namespace platform::resources
