// The service action, over ServiceControl and SpoolerControl.
#include "engine/actions/service_action.h"

#include <climits>
#include <cstdlib>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/service_control.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/logs/log_values.h"

namespace {

constexpr size_t kParamCount = 8;

struct ModeWord {
  const char* word;
  ServiceAction::Mode mode;
  uint32_t weight;
};
constexpr ModeWord kModes[] = {
    {"Create", ServiceAction::kCreate, 10},   {"Delete", ServiceAction::kDelete, 5},
    {"Recycle", ServiceAction::kRecycle, 50}, {"SetDescription", ServiceAction::kSetDescription, 2},
    {"Start", ServiceAction::kStart, 15},     {"Stop", ServiceAction::kStop, 15},
};

// Component files write masks as "0xF01FF" or "F01FF", even "0x0x10": every "0x" goes, then
// the text reads as a signed 32-bit hexadecimal number held at the ends of its range.
uint32_t ReadHexField(CStdString text) {
  text.Replace("0x", "");
  const long long value = std::strtoll(text.c_str(), nullptr, 16);
  if (value > INT_MAX) return static_cast<uint32_t>(INT_MAX);
  if (value < INT_MIN) return static_cast<uint32_t>(INT_MIN);
  return static_cast<uint32_t>(static_cast<int32_t>(value));
}

// "a|b" as "a\0b\0\0"; an empty text as the empty list.
CStdString DependencyList(const CStdString& text) {
  CStdString list;
  if (!text.IsEmpty()) {
    StringTokenizer names(text.c_str(), '|', 0);
    CStdString name;
    while (names.NextToken(name)) {
      list += name;
      list += '\0';
    }
  }
  list += '\0';
  return list;
}

bool IsSpooler(const CStdString& name) {
  return name.EqualsNoCase("spooler");
}

}  // namespace

ServiceAction::ServiceAction(ActionParams& params) {
  FitActionParams(params, kParamCount);
  mServiceName = params[1];
  for (const ModeWord& mode : kModes) {
    if (params[0].EqualsNoCase(mode.word)) {
      mType = mode.mode;
      mWeight = mode.weight;
      break;
    }
  }
  switch (mType) {
    case kCreate:
      mDesiredAccess = ReadHexField(params[2]);
      mServiceType = ReadHexField(params[3]);
      mStartType = ReadHexField(params[4]);
      mBinaryPath = params[5];
      mDescription = params[6];
      mDependencies = DependencyList(params[7]);
      break;
    case kStart:
      if (params[2].EqualsNoCase("FALSE")) mSkipIfRebootPending = false;
      break;
    case kSetDescription:
      mDescription = params[2];
      break;
    case kRecycle: {
      // A pause cannot run backwards: a negative one is none.
      const int delay = ReadLeadingInteger(params[2]);
      mRecycleDelay = delay > 0 ? static_cast<uint32_t>(delay) : 0;
      mSkipIfRebootPending = false;
      break;
    }
    default:
      break;
  }
  params.clear();
}

bool ServiceAction::Perform() {
  switch (mType) {
    case kCreate:
      return createService();
    case kDelete:
      return deleteService();
    case kRecycle:
      if (!stopService()) return false;
      Sleep(mRecycleDelay);
      return startService();
    case kSetDescription:
      return setDesc();
    case kStart:
      return startService();
    case kStop:
      return stopService();
    default:
      return false;
  }
}

bool ServiceAction::IsEqual(Action& other) {
  const auto* service = dynamic_cast<const ServiceAction*>(&other);
  return service && service->mServiceName.EqualsNoCase(mServiceName.c_str());
}

bool ServiceAction::createService() {
  bool created = false;
  {
    ServiceControl control(mServiceName, "", kServiceManagerCreateAccess);
    created = control.Create(mServiceName, mBinaryPath, mDesiredAccess, mServiceType, mStartType,
                             mDependencies.c_str());
  }
  if (!created) {
    GetDebugLog() << "ServiceAction::createService: Could not create service " << mServiceName
                  << "." << std::endl;
    return false;
  }
  // A description that cannot be set leaves a working service.
  if (!mDescription.IsEmpty()) setDesc();
  return true;
}

bool ServiceAction::deleteService() {
  ServiceControl control(mServiceName, "", kServiceManagerAccess);
  if (!control.Delete(false)) {
    GetDebugLog() << "ServiceAction::deleteService: Could not delete service " << mServiceName
                  << "." << std::endl;
    return false;
  }
  return true;
}

bool ServiceAction::startService() {
  if (rebootRequired && mSkipIfRebootPending) {
    GetDebugLog() << "ServiceAction::startService: Could not start service " << mServiceName
                  << " due to reboot." << std::endl;
    return true;
  }
  bool started = false;
  if (IsSpooler(mServiceName)) {
    SpoolerControl spooler;
    started = spooler.StartPrinting();
  } else {
    ServiceControl control(mServiceName, "", kServiceManagerAccess);
    started = control.start();
  }
  if (!started) {
    GetDebugLog() << "ServiceAction::startService: Could not start service " << mServiceName << "."
                  << std::endl;
    return false;
  }
  return true;
}

bool ServiceAction::stopService() {
  bool stopped = false;
  if (IsSpooler(mServiceName)) {
    SpoolerControl spooler;
    stopped = spooler.StopPrinting();
  } else {
    ServiceControl control(mServiceName, "", kServiceManagerAccess);
    stopped = control.stop(false);
  }
  if (!stopped) {
    GetDebugLog() << "ServiceAction::stopService: Could not stop service " << mServiceName << "."
                  << std::endl;
    return false;
  }
  return true;
}

bool ServiceAction::setDesc() {
  ServiceControl control(mServiceName, "", kServiceManagerAccess);
  if (!control.SetDescription(mDescription)) {
    GetDebugLog() << "ServiceAction::setDesc: Failed to set the description for " << mServiceName
                  << " service." << std::endl;
    return false;
  }
  return true;
}
