#include "engine/components/find_exe_operator.h"

#include "engine/actions/file_action.h"

bool FindExeOperator::Apply(Action* action) {
  auto* file = dynamic_cast<FileAction*>(action);
  if (!file) return true;
  const CStdString destination = file->GetDestination();
  // With case, and not at the very start: "SETUP.EXE" and ".exe" alone are no program.
  if (destination.Find(".exe") <= 0) return true;
  mPath = destination;
  return false;
}
