// The action of the keyword "Monitor": installs a port monitor, removes one with its unused
// ports, or sets (and takes away again) a monitor on the package's installed printer drivers,
// switching bidirectional communication on for the package's printers.
#pragma once

#include <cstdint>

#include <windows.h>

#include "engine/actions/action.h"
#include "engine/foundation/std_string.h"

// The package's list of drivers to remove, in the Drivers.ini layout, in Install\Config below
// the installation root.
inline constexpr const char kDriverUnstIniName[] = "DriverUnst.ini";

class MonitorAction : public Action {
 public:
  enum : std::int32_t { kCreate = 0, kDelete = 1, kAssociate = 2, kDisassociate = 3, kNone = -1 };

  explicit MonitorAction(ActionParams& params);

  bool Perform() override;
  // No two monitor actions are the same.
  bool IsEqual(Action& other) override;

  // Exactly that name, case and all.
  static bool monitorExists(const CStdString& name);
  // Whether the driver is one of the package's: counted in the uninstall log's driver lists,
  // (when removing) named in Drivers.ini, or in DriverUnst.ini with the list's network level.
  static bool isOurDriver(const CStdString& driver, std::int32_t list_index, bool removing);
  bool associate(DWORD level, bool removing);
  bool checkBidi();
  bool deletePortMonitor();

  CStdString mMonitorName;
  CStdString mDllName;
  CStdString mEnvironment;
  std::int32_t mType = kNone;
  std::int32_t mListIndex = -1;

 private:
  bool create();
};
