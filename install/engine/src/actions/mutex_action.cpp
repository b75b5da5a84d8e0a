#include "engine/actions/mutex_action.h"

#include <windows.h>

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/named_mutex.h"

namespace {

constexpr DWORD kOwnWithinMs = 500;

// The leading decimal digits; 0 without any.
std::uint32_t LeadingNumber(const CStdString& text) {
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

}  // namespace

MutexAction::MutexAction(ActionParams& params) {
  FitActionParams(params, 3);
  if (params[0].EqualsNoCase("Create"))
    mOperation = 0;
  else
    GetDebugLog() << "MutexAction::ctor: Invalid operation: " << params[0] << std::endl;
  mMutexName = params[1];
  mHoldTime = LeadingNumber(params[2]);
  params.clear();
}

bool MutexAction::Perform() {
  if (mOperation != 0) return true;
  Mutex mutex(mMutexName);
  if (mutex.Wait(kOwnWithinMs)) Sleep(mHoldTime);
  return true;  // the destructor releases and closes it
}

bool MutexAction::IsEqual(Action& other) {
  auto* same = dynamic_cast<MutexAction*>(&other);
  return same != nullptr && same->mOperation == mOperation &&
         same->mMutexName.EqualsNoCase(mMutexName.c_str()) && same->mHoldTime == mHoldTime;
}
