#include "windows/script_window_of.h"

#include <utility>

namespace {
ScriptWindowLookup& Lookup() {
  static ScriptWindowLookup lookup;
  return lookup;
}
}  // namespace

void SetScriptWindowLookup(ScriptWindowLookup lookup) {
  Lookup() = std::move(lookup);
}

ScriptWindow* ScriptWindowOf(wxWindow* window) {
  return window && Lookup() ? Lookup()(window) : nullptr;
}
