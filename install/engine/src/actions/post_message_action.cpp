#include "engine/actions/post_message_action.h"

#include <ostream>

#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"

PostMessageAction::PostMessageAction(ActionParams& params) {
  FitActionParams(params, 3);
  if (params[0].EqualsNoCase("DISPLAY"))
    mType = kDisplay;
  else if (params[0].EqualsNoCase("LOG"))
    mType = kLog;
  else if (params[0].EqualsNoCase("DISPLAYLOG"))
    mType = kDisplayLog;
  mTitle = params[1];
  mMessage = params[2];
  params.clear();
}

bool PostMessageAction::IsEqual(Action& other) {
  auto* same = dynamic_cast<PostMessageAction*>(&other);
  return same != nullptr && same->mTitle.EqualsNoCase(mTitle.c_str()) &&
         same->mMessage.EqualsNoCase(mMessage.c_str()) && same->mType == mType;
}

bool PostMessageAction::postMessage() {
  GuiTransfer* gui = GetGuiTransfer();
  const bool display = mType == kDisplay || mType == kDisplayLog;
  if (display && gui == nullptr) {
    GetDebugLog() << "PostMessageAction::postMessage: GuiTransfer is NULL and there is a message "
                     "to be displayed."
                  << std::endl;
    return false;
  }
  if (display) gui->DisplayMessage(mTitle, mMessage);
  if (mType == kLog || mType == kDisplayLog)
    GetDebugLog() << mTitle << ": " << mMessage << std::endl;
  return true;
}
