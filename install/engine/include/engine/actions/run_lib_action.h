// The action of a "RunLibFunction" line: loads a library, offers it the debug log's file name
// (its export "SetupDebugLog") and calls one of its functions with one text.
#pragma once

#include <windows.h>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class RunLibAction : public Action {
 public:
  // p1 library path, p2 function name, p3 the function's text.
  explicit RunLibAction(ActionParams& params);
  // Frees the library.
  ~RunLibAction() override;

  // True when the function answered non-zero.
  bool Perform() override;
  bool IsEqual(Action& other) override;

  CStdString mLibraryPath;
  CStdString mArgument;
  CStdString mFunctionName;
  CStdString mLibraryName;
  // Loaded by the first Perform, held until the action goes.
  HMODULE mLibrary = nullptr;
};
