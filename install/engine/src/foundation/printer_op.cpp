// The printer operations that go through the spooler and printui.
#include <ostream>
#include <vector>

#include <shellapi.h>
#include <windows.h>
#include <winspool.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/printer_op.h"

namespace {

// The local printers at level 2; false when the spooler refused the
// enumeration.
bool EnumLocalPrinters(std::vector<BYTE>& buffer, DWORD& count) {
  DWORD needed = 0;
  count = 0;
  EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
  buffer.assign(needed, 0);
  count = 0;
  return EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, needed ? buffer.data() : nullptr, needed,
                       &needed, &count) != FALSE;
}

}  // namespace

void PrinterOp::PrintSystemTestPage(const CStdString& printer) {
  if (!OSInfo().Is2KOrLater()) return;
  // printui reads the name between quotes and has no escape for a quote inside
  // it.
  if (printer.Find('"') >= 0) {
    GetDebugLog() << "PrinterOp::PrintSystemTestPage(): The printer name " << printer
                  << " holds a double quote; no test page is printed." << std::endl;
    return;
  }
  CStdString parameters;
  parameters.Format("printui.dll,PrintUIEntry /k /n\"%s\"", printer.c_str());
  ShellExecuteA(nullptr, "open", "rundll32.exe", parameters.c_str(), nullptr, SW_HIDE);
}

bool PrinterOp::GetPrintersAndShares(std::vector<CStdString>& printers,
                                     std::vector<CStdString>& shares) {
  std::vector<BYTE> buffer;
  DWORD count = 0;
  const bool ok = EnumLocalPrinters(buffer, count);
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; ok && i < count; ++i) {
    printers.push_back(info[i].pPrinterName);
    if (info[i].pShareName && *info[i].pShareName) shares.push_back(info[i].pShareName);
  }
  return ok;
}

bool PrinterOp::GetInstalledDrivers(std::vector<CStdString>& drivers) {
  DWORD needed = 0, count = 0;
  EnumPrinterDriversA(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed, 0);
  count = 0;
  if (EnumPrinterDriversA(nullptr, nullptr, 1, buffer.data(), needed, &needed, &count)) {
    const auto* info = reinterpret_cast<const DRIVER_INFO_1A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) drivers.push_back(info[i].pName);
  }
  return true;
}

bool PrinterOp::FindPrintersByDriver(StringMap& printers, const std::vector<CStdString>& drivers) {
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumLocalPrinters(buffer, count)) return false;
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  bool found = false;
  for (DWORD i = 0; i < count; ++i) {
    const CStdString driver(info[i].pDriverName);
    for (const CStdString& wanted : drivers) {
      if (!driver.EqualsNoCase(wanted.c_str())) continue;
      printers[info[i].pPrinterName] = CStdString(info[i].pPortName);
      found = true;
      break;
    }
  }
  return found;
}
