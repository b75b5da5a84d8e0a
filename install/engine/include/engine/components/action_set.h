// The ordered actions of one component section, run with progress, stopping on failure and
// freezing at a point from which a later run resumes; and the operator that walks them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

// Applied to each action in turn by ActionSet::ForEach; false ends the walk.
class ActionOperator {
 public:
  virtual ~ActionOperator() = default;
  virtual bool Apply(Action* action) = 0;
};

class ActionSet {
 public:
  // The result of the last run.
  enum State : int32_t { kNotRun = 0, kDone = 1, kFailed = 2, kFrozen = 3 };

  ActionSet() = default;
  ~ActionSet();
  ActionSet(const ActionSet&) = delete;
  ActionSet& operator=(const ActionSet&) = delete;

  // The set takes ownership.
  void Add(Action* action);
  uint32_t GetCount() const { return static_cast<uint32_t>(mActions.size()); }
  // The sum of the actions' weights.
  uint32_t GetWeight() const;
  void ForEach(ActionOperator& op);
  // Destroys the actions; the frozen position and the state stay.
  void DeleteAll();

  // Performs the actions for the component, from the start or, with `resume`, from the action
  // at which the last run froze (which is performed again). Returns the new state.
  int32_t Thaw(CStdString component, bool resume);

  int32_t GetState() const { return mState; }
  uint32_t GetFrozenPosition() const { return mFrozenPosition; }
  // The actions of the last run whose Perform failed, those that did not end it included.
  uint32_t GetFailedCount() const { return mFailedCount; }

 private:
  std::vector<Action*> mActions;
  uint32_t mFrozenPosition = 0;
  uint32_t mFailedCount = 0;
  int32_t mState = kNotRun;
};
