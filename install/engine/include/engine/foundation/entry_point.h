// Entry points of a library loaded at run time, looked up by name, so that a system without
// them still runs the uninstaller.
#pragma once

#include <windows.h>

#include <ostream>

#include "engine/foundation/debug_log.h"

// Sets `function` to the module's entry `name`; a missing one writes `message` and clears `found`.
template <typename Function>
void LookUpEntryPoint(HMODULE module, const char* name, Function& function, const char* message,
                      bool& found) {
  function = reinterpret_cast<Function>(GetProcAddress(module, name));
  if (function == nullptr) {
    GetDebugLog() << message << std::endl;
    found = false;
  }
}
