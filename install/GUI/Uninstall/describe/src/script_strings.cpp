#include "describe/script_strings.h"

#include "script/script_control.h"

CStdString ResolveAsScript(const CStdString& text) {
  CStdString resolved = text;
  ScriptControl::ResolveScriptString(text, resolved);
  return resolved;
}
