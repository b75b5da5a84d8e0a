// The printer-queue test of the component tree: whether a printer has jobs waiting.
#pragma once

#include "engine/foundation/std_string.h"

class PrinterComponent {
 public:
  // True when the printer's queue holds no job, and also when it cannot be told (the printer
  // cannot be opened or its jobs listed): a printer is greyed only when it is known to be busy.
  static bool IsQueueEmpty(CStdString printer);
};
