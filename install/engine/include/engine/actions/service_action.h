// The action of a "Service" line: creates, deletes, starts, stops, restarts or describes a
// Windows service; the print spooler starts and stops with its printers paused around it.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

class ServiceAction : public Action {
 public:
  enum Mode : int32_t {
    kNone = -1,
    kCreate = 0,
    kDelete = 1,
    kRecycle = 2,
    kSetDescription = 3,
    kStart = 4,
    kStop = 5,
  };

  // p1 mode, p2 service name; "Create": p3 access, p4 type, p5 start type (hexadecimal), p6
  // program, p7 description, p8 dependencies ("a|b"); "Start": p3 "FALSE" starts even while
  // a restart is pending; "SetDescription": p3 description; "Recycle": p3 pause in ms.
  explicit ServiceAction(ActionParams& params);

  bool Perform() override;
  // The same service, whatever the mode.
  bool IsEqual(Action& other) override;

  bool createService();
  bool deleteService();
  bool startService();
  bool stopService();
  bool setDesc();

  CStdString mServiceName;
  uint32_t mDesiredAccess = 0;
  uint32_t mServiceType = 0;
  uint32_t mStartType = 0;
  CStdString mBinaryPath;
  // Names each ended by a NUL, the list ended by one more (an empty list is one NUL).
  CStdString mDependencies;
  CStdString mDescription;
  bool mSkipIfRebootPending = true;
  uint32_t mRecycleDelay = 0;
  int32_t mType = kNone;
};
