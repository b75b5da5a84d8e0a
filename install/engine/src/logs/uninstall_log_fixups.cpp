// Components that the current layout keeps elsewhere than earlier installers put them.
#include "engine/logs/uninstall_log.h"

namespace {

struct ComponentMove {
  const char* component;
  const char* oldParent;
  const char* newParent;
  const char* removeEmptiedParent;  // "1" drops the old parent once nothing is left below it
};

// Glyphwell left the tools group for the root.
constexpr ComponentMove kComponentMoves[] = {
    {"Glyphwell", "Tools", "Install", "1"},
};

}  // namespace

void UninstallLog::applyFixups() {
  for (const ComponentMove& move : kComponentMoves)
    ChangeComponent(move.component, move.oldParent, move.newParent,
                    CStdString(move.removeEmptiedParent).EqualsNoCase("1"));
}
