// Bringing an installed printer driver up to date from a driver record: the files it names are
// put into the printer-driver folder and the spooler is given the record.
#pragma once

#include <vector>

#include <windows.h>
#include <winspool.h>

#include "engine/foundation/path_object.h"

class DriverComponent {
 public:
  // `record` is a DRIVER_INFO_3A (level 3) or DRIVER_INFO_6A (level 6). True when the driver
  // was updated, when it does not belong to this Windows, and when the system has no way to
  // update a driver; false when a file is missing or the spooler refuses the record.
  static bool UpdatePrinterDriver(void* record, DWORD level);

  // The files the record names, in copy order: its dependent files (a bare name lies in the
  // version folder of the printer-driver folder), then, for level 6, the help, configuration,
  // data and driver files as given. Empty names are left out.
  static std::vector<PathObject> collectDriverFiles(const DRIVER_INFO_3A& record, DWORD level);
};
