// Printer operations of the GUI script: the Windows test page, valid and unique share names,
// the local printers with their shares, the installed drivers and the printers of a driver.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class PrinterOp {
 public:
  // Through printui on Windows 2000 and later; the outcome is not awaited.
  static void PrintSystemTestPage(const CStdString& printer);
  // Makes the proposed name unique among the existing ones and at most 80 characters.
  static bool ValidateShareName(const std::vector<CStdString>& existing, const CStdString& proposed,
                                CStdString& valid);
  static bool GetPrintersAndShares(std::vector<CStdString>& printers,
                                   std::vector<CStdString>& shares);
  static bool GetInstalledDrivers(std::vector<CStdString>& drivers);
  // Printer name to port name for the local printers that use one of the drivers.
  static bool FindPrintersByDriver(StringMap& printers, const std::vector<CStdString>& drivers);
};
