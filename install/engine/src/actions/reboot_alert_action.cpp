#include "engine/actions/reboot_alert_action.h"

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/restart_handling.h"

bool RebootAlertAction::Perform() {
  GetDebugLog() << "! Reboot Required: Forced reboot by component install - Reboot action. "
                   "Inside RebootAlertAction::Perform."
                << std::endl;
  rebootRequired = true;
  return true;
}

bool RebootAlertAction::IsEqual(Action& other) {
  return dynamic_cast<RebootAlertAction*>(&other) != nullptr;
}
