// The action of the keyword "BidiUnst": removes the registration of the package's
// bidirectional-communication engine through the engine's own DLL, then stops its service
// "qorkovs". A failure asks the action set to stop.
#pragma once

#include "engine/actions/action.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

class BidiUnstAction : public Action {
 public:
  // p1 the full path of the engine's DLL.
  explicit BidiUnstAction(ActionParams& params);

  bool Perform() override;
  bool StopOnFail() override { return mStopOnFail; }
  // Always true: the engine is removed once whichever line asks.
  bool IsEqual(Action&) override { return true; }

  // The first local printer on a USB port, or an empty text.
  CStdString findUsbPrinter();

  PathObject mDllPath;
  bool mStopOnFail = false;
};
