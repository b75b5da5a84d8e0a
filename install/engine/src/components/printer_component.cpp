#include "engine/components/printer_component.h"

#include <ostream>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "engine/foundation/debug_log.h"

bool PrinterComponent::IsQueueEmpty(CStdString printer) {
  HANDLE handle = nullptr;
  PRINTER_DEFAULTSA defaults{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(printer.data(), &handle, &defaults)) {
    // Taken before the log is written to, which may set it again.
    const DWORD error = GetLastError();
    GetDebugLog() << "PrinterComponent::IsQueueEmpty: OpenPrinter returned " << error << std::endl;
    return true;
  }
  // The first call only learns the size; a single job is enough to call the queue busy.
  DWORD needed = 0, count = 0;
  EnumJobsA(handle, 0, 1, 1, nullptr, 0, &needed, &count);
  if (needed != 0) {
    std::vector<BYTE> jobs(needed);
    if (!EnumJobsA(handle, 0, 1, 1, jobs.data(), needed, &needed, &count)) {
      const DWORD error = GetLastError();
      GetDebugLog() << "PrinterComponent::IsQueueEmpty: EnumJobs returned " << error << std::endl;
      count = 0;
    }
  }
  if (!ClosePrinter(handle)) {
    const DWORD error = GetLastError();
    GetDebugLog() << "PrinterComponent::IsQueueEmpty: ClosePrinter returned " << error << std::endl;
  }
  return count == 0;
}
