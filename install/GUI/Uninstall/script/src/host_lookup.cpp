// The control directory's look-ups as the commands and conditions use them.
#include "host_lookup.h"

#include "script/script_control.h"

namespace host_lookup {

ScriptWindow* Window(const CStdString& name) {
  ScriptHost* host = ScriptControl::GetHost();
  return host ? host->WindowFromName(name) : nullptr;
}

ScriptTree* TreeNamed(const CStdString& name, ScriptWindow** window) {
  ScriptWindow* found = Window(name);
  if (window) *window = found;
  return found ? found->AsTree() : nullptr;
}

CStdString ControlValue(const CStdString& name) {
  ScriptHost* host = ScriptControl::GetHost();
  return host ? host->GetValue(host->IdFromName(name)) : CStdString();
}

}  // namespace host_lookup
