// ExitWindowsEx and InitiateSystemShutdown: checked as Windows checks them (the shutdown
// privilege on NT), then recorded in the machine's restart.log instead of carried out.
#include <unistd.h>

#include "platform/testing/faults.h"
#include "platform/records/shutdown.h"
#include "platform/text.h"
#include "token.h"

namespace {

// Checks calls that shut down, restart, log off or abort, and turns each one that passes into a
// Request that Store hands to platform::shutdown::Record. The exported functions return FALSE at
// once when TakeFault reports a fault under their name. Both InitiateSystemShutdown forms run
// through InitiateShutdown. AbortSystemShutdownA makes the same computer and right checks itself,
// while ExitWindowsEx names no computer and tests only the local privilege. The first check that
// fails sets the last error and ends the call, so a refused request is not recorded.
constexpr DWORD kShutdownLuid = 19;  // SeShutdownPrivilege
// Ten years of 365 days in seconds: 315,360,000, small enough for the int arithmetic here. A
// timeout of exactly this value still passes.
constexpr DWORD kMaxShutdownTimeout = 10 * 365 * 24 * 60 * 60;

// The caller's token: the thread's when it impersonates, otherwise the process's.
bool CallerHolds(DWORD luid) {
  return platform::tokens::IsPrivilegeEnabled(*platform::tokens::CallerToken(), luid);
}

// Shutting this computer down takes the caller's enabled shutdown privilege; another one
// takes SeRemoteShutdownPrivilege there, which Windows grants to administrators.
DWORD CheckRight(bool remote) {
  // The remote case goes by the administrator flag alone, so adjusting the token's privileges does
  // not change its answer.
  if (remote) return platform::Machine().administrator ? 0 : ERROR_ACCESS_DENIED;
  // DefaultPrivileges hands this privilege out disabled, so a caller has to enable it with
  // AdjustTokenPrivileges before it passes here.
  return CallerHolds(kShutdownLuid) ? 0 : ERROR_PRIVILEGE_NOT_HELD;
}

// Returns 0 or the error for a computer name: "" or this computer is local (`remote` false).
DWORD CheckComputer(LPCSTR name, std::string* computer, bool* remote) {
  *remote = false;
  // Cleared before anything can return, so an empty computer in a record means this machine.
  computer->clear();
  if (!name || !*name) return 0;
  std::string n = name;
  // One leading pair of backslashes is dropped: \\BOX is compared as BOX.
  if (n.rfind("\\\\", 0) == 0) n = n.substr(2);
  const platform::MachineInfo& m = platform::Machine();
  if (platform::EqualNoCaseAnsi(n, m.computer_name)) return 0;
  for (const std::string& other : m.network_computers) {
    // A match is handed back in the spelling of the machine's list, so the log does not vary with
    // the caller's letter case.
    if (platform::EqualNoCaseAnsi(n, other)) {
      *remote = true;
      *computer = other;
      return 0;
    }
  }
  return ERROR_BAD_NETPATH;
}

// Stamps the calling process's id just before writing. A record that cannot be written fails the
// whole API call with ERROR_ACCESS_DENIED.
BOOL Store(platform::shutdown::Request request) {
  request.process_id = static_cast<DWORD>(::getpid());
  if (!platform::shutdown::Record(request)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

// The order of the checks decides which error a doubly wrong call gets: an unknown computer with
// too long a timeout yields ERROR_BAD_NETPATH. `function` is the exported name, kept so that the
// log tells the two forms apart.
BOOL InitiateShutdown(const char* function, LPSTR lpMachineName, LPSTR lpMessage, DWORD dwTimeout,
                      BOOL bForceAppsClosed, BOOL bRebootAfterShutdown, DWORD dwReason) {
  if (!platform::Machine().nt) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  platform::shutdown::Request request;
  bool remote = false;
  if (DWORD error = CheckComputer(lpMachineName, &request.computer, &remote)) {
    SetLastError(error);
    return FALSE;
  }
  if (dwTimeout > kMaxShutdownTimeout) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (DWORD error = CheckRight(remote)) {
    SetLastError(error);
    return FALSE;
  }
  request.function = function;
  request.action = bRebootAfterShutdown ? "reboot" : "shutdown";
  request.force = bForceAppsClosed != FALSE;
  request.timeout = dwTimeout;
  request.reason = dwReason;
  // A std::string must not be built from null, so a missing message leaves the field at its
  // default.
  if (lpMessage) request.message = lpMessage;
  return Store(std::move(request));
}

}  // namespace

extern "C" BOOL WINAPI ExitWindowsEx(UINT uFlags, DWORD dwReason) {
  if (platform::TakeFault("ExitWindowsEx")) return FALSE;
  platform::shutdown::Request request;
  request.function = "ExitWindowsEx";
  request.flags = uFlags;
  request.reason = dwReason;
  request.force = (uFlags & (EWX_FORCE | EWX_FORCEIFHUNG)) != 0;
  // Flags can be combined, so the strongest action is tested first: EWX_SHUTDOWN | EWX_POWEROFF (1
  // | 8 = 9) becomes "poweroff". EWX_LOGOFF is 0 and cannot be tested as a bit, which is why
  // logoff is what remains.
  if (uFlags & EWX_POWEROFF)
    request.action = "poweroff";
  else if (uFlags & EWX_REBOOT)
    request.action = "reboot";
  else if (uFlags & EWX_SHUTDOWN)
    request.action = "shutdown";
  else
    request.action = "logoff";
  // Logging off needs no privilege; the rest does on NT.
  if (platform::Machine().nt && request.action != "logoff" && !CallerHolds(kShutdownLuid)) {
    SetLastError(ERROR_PRIVILEGE_NOT_HELD);
    return FALSE;
  }
  return Store(std::move(request));
}

extern "C" BOOL WINAPI InitiateSystemShutdownA(LPSTR lpMachineName, LPSTR lpMessage,
                                               DWORD dwTimeout, BOOL bForceAppsClosed,
                                               BOOL bRebootAfterShutdown) {
  if (platform::TakeFault("InitiateSystemShutdownA")) return FALSE;
  // This form has no reason parameter, so the record gets 0.
  return InitiateShutdown("InitiateSystemShutdownA", lpMachineName, lpMessage, dwTimeout,
                          bForceAppsClosed, bRebootAfterShutdown, 0);
}

extern "C" BOOL WINAPI InitiateSystemShutdownExA(LPSTR lpMachineName, LPSTR lpMessage,
                                                 DWORD dwTimeout, BOOL bForceAppsClosed,
                                                 BOOL bRebootAfterShutdown, DWORD dwReason) {
  if (platform::TakeFault("InitiateSystemShutdownExA")) return FALSE;
  return InitiateShutdown("InitiateSystemShutdownExA", lpMachineName, lpMessage, dwTimeout,
                          bForceAppsClosed, bRebootAfterShutdown, dwReason);
}

extern "C" BOOL WINAPI AbortSystemShutdownA(LPSTR lpMachineName) {
  if (platform::TakeFault("AbortSystemShutdownA")) return FALSE;
  if (!platform::Machine().nt) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  platform::shutdown::Request request;
  bool remote = false;
  if (DWORD error = CheckComputer(lpMachineName, &request.computer, &remote)) {
    SetLastError(error);
    return FALSE;
  }
  if (DWORD error = CheckRight(remote)) {
    SetLastError(error);
    return FALSE;
  }
  // An abort is recorded whether or not a shutdown was requested before it.
  request.function = "AbortSystemShutdownA";
  request.action = "abort";
  return Store(std::move(request));
}
