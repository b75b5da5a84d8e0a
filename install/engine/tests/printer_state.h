// Printer fixtures of the service tests: whether a local printer is paused, as the spooler
// reports it.
#pragma once

#include <vector>

#include <windows.h>
#include <winspool.h>

namespace engine_test {

// 1 paused, 0 not, -1 when the printer cannot be opened or read.
inline int PrinterPaused(const char* name) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(const_cast<LPSTR>(name), &h, nullptr)) return -1;
  DWORD needed = 0;
  GetPrinterA(h, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed + 1);
  int result = -1;
  if (GetPrinterA(h, 2, buffer.data(), needed, &needed))
    result =
        (reinterpret_cast<PRINTER_INFO_2A*>(buffer.data())->Status & PRINTER_STATUS_PAUSED) != 0;
  ClosePrinter(h);
  return result;
}

}  // namespace engine_test
