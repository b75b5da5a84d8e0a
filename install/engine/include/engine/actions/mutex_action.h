// The action of the keyword "Mutex": takes a named system mutex, holds it for a given time and
// releases it, so that a program that waits on the mutex waits that long.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class MutexAction : public Action {
 public:
  // p1 Create is the one operation; p2 the mutex name; p3 the milliseconds to hold it.
  explicit MutexAction(ActionParams& params);

  // True in every case: a mutex that cannot be had is not held.
  bool Perform() override;
  bool IsEqual(Action& other) override;

  static constexpr std::int32_t kNoOperation = -1;
  std::int32_t mOperation = kNoOperation;
  CStdString mMutexName;
  std::uint32_t mHoldTime = 0;
};
