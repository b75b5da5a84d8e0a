// The action of the keyword "WindowsMessage": broadcasts a registered window message to every
// top-level window; its one message asks the package's running applications to shut down.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

// The message that asks the package's applications to close, as they register it.
inline constexpr const char kShutdownAppsMessage[] =
    "UWM_SHUTDOWN_APP-{DA1BECB7-4D99-4c99-9445-224AD08104ED}";

class WindowsMessageAction : public Action {
 public:
  // p1 Broadcast is the one operation; p2 the message's short name ("ShutdownApps").
  explicit WindowsMessageAction(ActionParams& params);

  // True in every case; a name outside the table sends nothing.
  bool Perform() override;
  bool IsEqual(Action& other) override;

  std::int32_t mType = 0;
  CStdString mMessageName;
};
