// Walks an action list for the first file action whose destination holds ".exe": the program
// the add/remove-programs entry starts.
#pragma once

#include "engine/components/action_set.h"
#include "engine/foundation/std_string.h"

class FindExeOperator : public ActionOperator {
 public:
  // False (the walk ends) at the first hit, whose destination is then in mPath.
  bool Apply(Action* action) override;

  CStdString mPath;
};
