#include "engine/actions/windows_message_action.h"

#include <windows.h>

#include <ostream>

#include "engine/foundation/debug_log.h"

namespace {

struct Message {
  const char* short_name;
  const char* registered_name;
};
constexpr Message kMessages[] = {{"ShutdownApps", kShutdownAppsMessage}};

// A window of a hung program holds the broadcast up no longer than this.
constexpr UINT kAnswerTimeoutMs = 100;

}  // namespace

WindowsMessageAction::WindowsMessageAction(ActionParams& params) {
  FitActionParams(params, 2);
  if (params[0].EqualsNoCase("Broadcast"))
    mType = 1;
  else
    GetDebugLog() << "WindowsMessageAction::ctor: Invalid operation: " << params[0] << std::endl;
  mMessageName = params[1];
  params.clear();
}

bool WindowsMessageAction::Perform() {
  if (mType != 1) return true;
  for (const Message& message : kMessages) {
    if (!mMessageName.EqualsNoCase(message.short_name)) continue;
    const UINT id = RegisterWindowMessageA(message.registered_name);
    SendMessageTimeoutA(HWND_BROADCAST, id, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, nullptr);
    break;
  }
  return true;
}

bool WindowsMessageAction::IsEqual(Action& other) {
  auto* same = dynamic_cast<WindowsMessageAction*>(&other);
  return same != nullptr && same->mType == mType &&
         same->mMessageName.EqualsNoCase(mMessageName.c_str());
}
