// The console session and its user: WTSGetActiveConsoleSessionId and WTSQueryUserToken, from
// machine.ini's [Session]. The machine has one interactive session, the console's; only a
// caller that may act as part of the system (a LocalSystem service) gets its user's token.
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "token.h"
#include "wtsapi32.h"

namespace {

constexpr DWORD kTcbPrivilege = 7;  // SeTcbPrivilege's LUID

}  // namespace

extern "C" DWORD WINAPI WTSGetActiveConsoleSessionId() {
  return platform::Machine().ConsoleSessionId();
}

extern "C" BOOL WINAPI WTSQueryUserToken(ULONG SessionId, PHANDLE phToken) {
  using namespace platform::tokens;
  if (platform::TakeFault("WTSQueryUserToken")) return FALSE;
  const platform::MachineInfo& m = platform::Machine();
  if (!m.nt) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  if (!phToken) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phToken = nullptr;
  if (!IsPrivilegeEnabled(*CallerToken(), kTcbPrivilege)) {
    SetLastError(ERROR_PRIVILEGE_NOT_HELD);
    return FALSE;
  }
  if (SessionId != m.ConsoleSessionId() || SessionId == 0xFFFFFFFF) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  const std::string user = m.ConsoleUserName();
  if (user.empty()) {
    SetLastError(ERROR_NO_TOKEN);
    return FALSE;
  }
  // The logon of an interactive user: a user's privileges, never the service's own.
  auto state = std::make_shared<TokenState>();
  state->privileges = DefaultPrivileges(m);
  std::erase_if(state->privileges, [](const Privilege& p) { return p.luid == kTcbPrivilege; });
  state->user = user;
  *phToken = platform::InsertHandle(
      std::make_shared<Token>(state, TOKEN_ALL_ACCESS, TokenPrimary, SecurityAnonymous));
  return TRUE;
}
