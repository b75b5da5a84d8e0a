// The standard system DLLs, registered once before the first look-up by name.
#pragma once

namespace platform::modules::detail {

void RegisterStandardModules();

}  // namespace platform::modules::detail
