// The "EnvVariable" action: each mode is a registry action on the scope's environment key,
// followed by the broadcast that makes running programs read the environment again.
#include "engine/actions/env_variable_action.h"

#include <ostream>

#include <windows.h>

#include "engine/actions/mode_words.h"
#include "engine/foundation/debug_log.h"

namespace {

constexpr const char* kModeWords[] = {"APPEND", "UPDATE", "CLEAR"};
constexpr const char kAllUsersKey[] =
    "System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char kCurrentUserKey[] = "Environment";
// Hung windows are passed over; the others get this long to answer.
constexpr UINT kBroadcastTimeoutMs = 100;

void BroadcastEnvironmentChange() {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("Environment"),
                      SMTO_ABORTIFHUNG, kBroadcastTimeoutMs, &result);
}

}  // namespace

EnvVariableAction::EnvVariableAction(ActionParams& params) {
  mWeight = 1;
  FitActionParams(params, 5);
  mEnvMode = ModeFromWord(params[0], kModeWords);
  mVariable = params[1];
  mVariableValue = params[2];
  mScope = params[3];
  mVariableSeparator = params[4];
  params.clear();
}

bool EnvVariableAction::Perform() {
  if (mEnvMode == kNoMode) return false;
  CStdString root, key;
  if (mScope.EqualsNoCase("AllUsers")) {
    root = "HKLM";
    key = kAllUsersKey;
  } else if (mScope.EqualsNoCase("CurrentUser")) {
    root = "HKCU";
    key = kCurrentUserKey;
  }
  ActionParams registry;
  bool done = false;
  switch (mEnvMode) {
    case kAppend:
      registry = {"append", root, key, mVariable, "STRX", mVariableValue, mVariableSeparator};
      parseParameters(registry);
      done = appendKey();
      if (!done)
        GetDebugLog() << "Could not append " << mVariableValue << " to the variable " << mVariable
                      << "." << std::endl;
      break;
    case kUpdate:
      registry = {"add", root, key, mVariable, "STRX", mVariableValue};
      parseParameters(registry);
      done = addKey();
      if (!done)
        GetDebugLog() << "Could not update the value of the variable " << mVariable << "."
                      << std::endl;
      break;
    case kClear:
      registry = {"delete", root, key, mVariable};
      parseParameters(registry);
      done = deleteKey();
      break;
    default:
      return false;
  }
  if (done) BroadcastEnvironmentChange();
  return done;
}

bool EnvVariableAction::IsEqual(Action& other) {
  auto* env = dynamic_cast<EnvVariableAction*>(&other);
  return env && env->mVariable.EqualsNoCase(mVariable.c_str()) &&
         env->mVariableValue.EqualsNoCase(mVariableValue.c_str()) &&
         env->mScope.EqualsNoCase(mScope.c_str()) && env->mEnvMode == mEnvMode;
}
