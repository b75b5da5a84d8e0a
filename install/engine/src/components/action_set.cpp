#include "engine/components/action_set.h"

#include <ostream>

#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/logs/uninstall_log.h"

ActionSet::~ActionSet() {
  DeleteAll();
}

void ActionSet::Add(Action* action) {
  mActions.push_back(action);
}

uint32_t ActionSet::GetWeight() const {
  uint32_t weight = 0;
  for (const Action* action : mActions) weight += action->mWeight;
  return weight;
}

void ActionSet::ForEach(ActionOperator& op) {
  for (Action* action : mActions)
    if (!op.Apply(action)) break;
}

void ActionSet::DeleteAll() {
  for (Action* action : mActions) delete action;
  mActions.clear();
}

int32_t ActionSet::Thaw(CStdString component, bool resume) {
  mState = kDone;
  mFailedCount = 0;
  // Items the actions log without a component name belong to this one.
  GetUninstallLog().mCurrentComponent = component;
  for (uint32_t index = resume ? mFrozenPosition : 0; index < mActions.size(); ++index) {
    Action* action = mActions[index];
    if (!action->Perform()) {
      ++mFailedCount;
      if (action->StopOnFail()) {
        mState = kFailed;
        break;
      }
    }
    if (GuiTransfer* transfer = GetGuiTransfer()) transfer->Advance(action->mWeight);
    if (!action->IsFreezePoint()) continue;
    if (!resume) {
      mFrozenPosition = index;
      mState = kFrozen;
      break;
    }
    // A resumed run has no later run to resume it: the freeze is a failure, but the rest of
    // the list still runs.
    GetDebugLog() << "ActionSet::Thaw: Cannot freeze an action while it is thawing." << std::endl
                  << "\tComponent name: " << component << std::endl
                  << "\tAction number: " << index << std::endl;
    mState = kFailed;
  }
  return mState;
}
