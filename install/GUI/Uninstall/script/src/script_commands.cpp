// The built-in commands of the GUI script.
#include "engine/foundation/debug_log.h"
#include "script/script_control.h"

bool ScriptControl::runBuiltIn(const CStdString& name, std::vector<CStdString>& params,
                               ScriptWindow* window, bool& stop) {
  (void)params;
  (void)window;
  if (name.EqualsNoCase("Break")) {
    stop = true;
    return true;
  }
  return false;
}
