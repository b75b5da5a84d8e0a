// The print spooler: printers, drivers, ports, jobs and their folders.
#pragma once

#include "winbase.h"

extern "C" {
// The folder of the printer drivers (or print processors) of an environment ("Windows x64",
// "Windows NT x86", "Windows 4.0"; NULL for this machine's own) on the local server. Level 1.
BOOL WINAPI GetPrinterDriverDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                       LPBYTE pDriverDirectory, DWORD cbBuf, LPDWORD pcbNeeded);
BOOL WINAPI GetPrintProcessorDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                        LPBYTE pPrintProcessorInfo, DWORD cbBuf,
                                        LPDWORD pcbNeeded);
}
