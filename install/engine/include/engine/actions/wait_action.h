// The action of the keyword "Wait": when a Windows service is not running it marks itself a
// freeze point, so that the set that runs it stops after it and tests again when resumed.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class WaitAction : public Action {
 public:
  // p1 SERVICE is the one operation; p2 the service ("Spooler" is the print spooler).
  explicit WaitAction(ActionParams& params);

  // True in every case; only the freeze tells the outcome.
  bool Perform() override;
  bool IsFreezePoint() override { return mFreeze; }
  // Never equal: each wait tests the service at its own moment.
  bool IsEqual(Action&) override { return false; }

  std::int32_t mType = 0;
  CStdString mServiceName;
  bool mFreeze = false;
};
