#include "describe/script_strings.h"

CStdString ResolveAsScript(const CStdString& text) {
  return text;
}
