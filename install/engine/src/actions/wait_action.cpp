#include "engine/actions/wait_action.h"

#include <memory>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/service_control.h"

WaitAction::WaitAction(ActionParams& params) {
  FitActionParams(params, 2);
  if (params[0].EqualsNoCase("SERVICE"))
    mType = 1;
  else
    GetDebugLog() << "WaitAction::ctor: Invalid operation: " << params[0] << std::endl;
  mServiceName = params[1];
  params.clear();
}

bool WaitAction::Perform() {
  mFreeze = false;
  if (mType != 1) return true;
  std::unique_ptr<ServiceControl> service;
  if (mServiceName.EqualsNoCase("Spooler"))
    service = std::make_unique<SpoolerControl>();
  else
    service = std::make_unique<ServiceControl>(mServiceName, "", kServiceManagerAccess);
  // Missing, stopped, pending or unreadable: all count as not running.
  if (!service->isRunning()) mFreeze = true;
  return true;
}
