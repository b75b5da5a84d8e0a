// The spooler's folders for drivers and print processors, per environment.
#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "winspool.h"

namespace {

// The folder name of an environment under spool\drivers (and spool\prtprocs), or empty for an
// environment the spooler does not know.
std::string EnvironmentFolder(const char* environment) {
  const platform::MachineInfo& m = platform::Machine();
  if (!environment || !*environment) return m.is64 ? "x64" : "W32X86";
  if (platform::EqualNoCaseAnsi(environment, "Windows x64")) return "x64";
  if (platform::EqualNoCaseAnsi(environment, "Windows NT x86")) return "W32X86";
  if (platform::EqualNoCaseAnsi(environment, "Windows IA64")) return "IA64";
  if (platform::EqualNoCaseAnsi(environment, "Windows 4.0")) return "WIN40";
  return {};
}

// Only the local server is served: no name, "\\<this computer>" or "<this computer>".
bool IsLocalServer(const char* name) {
  if (!name || !*name) return true;
  std::string n = name;
  if (n.rfind("\\\\", 0) == 0) n = n.substr(2);
  return platform::EqualNoCaseAnsi(n, platform::Machine().computer_name);
}

BOOL AnswerFolder(const char* function, LPSTR pName, LPSTR pEnvironment, DWORD Level, LPBYTE out,
                  DWORD cbBuf, LPDWORD pcbNeeded, const char* kind) {
  if (platform::TakeFault(function)) return FALSE;
  if (Level != 1) {
    SetLastError(ERROR_INVALID_LEVEL);
    return FALSE;
  }
  if (!IsLocalServer(pName)) {
    SetLastError(RPC_S_SERVER_UNAVAILABLE);
    return FALSE;
  }
  const platform::MachineInfo& m = platform::Machine();
  std::string folder;
  if (!m.nt) {
    folder = m.SystemDir();  // the Windows 95 family keeps its drivers in the system folder
  } else {
    std::string env = EnvironmentFolder(pEnvironment);
    if (env.empty()) {
      SetLastError(ERROR_INVALID_ENVIRONMENT);
      return FALSE;
    }
    folder = m.SystemDir() + "\\spool\\" + kind + "\\" + env;
  }
  DWORD needed = static_cast<DWORD>(folder.size() + 1);
  if (pcbNeeded) *pcbNeeded = needed;
  if (!out || cbBuf < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(out, folder.c_str(), needed);
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI GetPrinterDriverDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                       LPBYTE pDriverDirectory, DWORD cbBuf, LPDWORD pcbNeeded) {
  return AnswerFolder("GetPrinterDriverDirectoryA", pName, pEnvironment, Level, pDriverDirectory,
                      cbBuf, pcbNeeded, "drivers");
}

BOOL WINAPI GetPrintProcessorDirectoryA(LPSTR pName, LPSTR pEnvironment, DWORD Level,
                                        LPBYTE pPrintProcessorInfo, DWORD cbBuf,
                                        LPDWORD pcbNeeded) {
  return AnswerFolder("GetPrintProcessorDirectoryA", pName, pEnvironment, Level,
                      pPrintProcessorInfo, cbBuf, pcbNeeded, "prtprocs");
}

}  // extern "C"
