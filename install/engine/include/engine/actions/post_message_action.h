// The action of the keyword "PostMessage": shows a titled message through the GUI that hosts
// the engine, writes it into the debug log, or both.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class PostMessageAction : public Action {
 public:
  enum Type : std::int32_t { kNone = -1, kDisplay = 0, kLog = 1, kDisplayLog = 2 };

  // p1 DISPLAY, LOG or DISPLAYLOG; p2 the title; p3 the text.
  explicit PostMessageAction(ActionParams& params);

  bool Perform() override { return postMessage(); }
  bool IsEqual(Action& other) override;

  // False only for a message to display without a GUI to show it.
  bool postMessage();

  CStdString mTitle;
  CStdString mMessage;
  std::int32_t mType = kNone;
};
