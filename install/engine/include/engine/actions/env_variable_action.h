// The action of the keyword "EnvVariable": appends to, sets or removes an environment
// variable of the current user or of all users in the registry values Windows builds the
// environment from, then tells every top-level window that the environment changed.
#pragma once

#include <cstdint>

#include "engine/actions/registry_action.h"

class EnvVariableAction : public RegistryAction {
 public:
  enum EnvMode : std::int32_t { kNoMode = -1, kAppend = 0, kUpdate = 1, kClear = 2 };

  // Fields: mode, variable name, value, scope ("AllUsers" or "CurrentUser"), separator.
  explicit EnvVariableAction(ActionParams& params);

  bool Perform() override;
  bool IsEqual(Action& other) override;

 private:
  CStdString mVariable;
  CStdString mVariableValue;
  CStdString mScope;
  CStdString mVariableSeparator;
  std::int32_t mEnvMode = kNoMode;
};
