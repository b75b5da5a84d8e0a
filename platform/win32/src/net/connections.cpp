// WNetAddConnection2A and WNetCancelConnection2A over the computers that machine.ini defines.
// A computer with an account accepts that user name (with or without a "COMPUTER\" or domain
// in front) and its password; a second connection without an account rides on the session the
// first one opened, as Windows' does. The password is compared and dropped: it is kept nowhere
// and goes into no message.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/testing/network.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "winnetwk.h"

namespace platform::network {
namespace {

struct State {
  std::mutex mutex;
  std::vector<Connection> connections;
};

State& S() {
  static State state;
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      std::lock_guard lock(S().mutex);
      S().connections.clear();
    });
  });
  return state;
}

// "\\PC2\C$\" → "\\PC2\C$": no trailing backslashes, forward slashes as backslashes.
std::string Normalise(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  while (name.size() > 2 && name.back() == '\\') name.pop_back();
  return name;
}

// "PC2\Administrator" or "DOMAIN\Administrator" → "Administrator"; "user@domain" → "user".
std::string BareUser(const std::string& user) {
  std::string bare = user.substr(user.find('\\') == std::string::npos ? 0 : user.find('\\') + 1);
  return bare.substr(0, bare.find('@'));
}

// Whether the computer accepts the caller: 0 and the account, or the error.
DWORD Authenticate(const NetworkComputer& c, LPCSTR password, LPCSTR user,
                   const std::vector<Connection>& open, std::string* account) {
  const Connection* session = nullptr;
  for (const Connection& k : open)
    if (EqualNoCaseAnsi(k.computer, c.name)) session = &k;
  const bool named = user && *user;
  if (!named) {
    if (session) {
      *account = session->user;
      return 0;
    }
    if (c.account.empty()) return 0;
    // The caller's own account is tried: it counts when the computer has the same user.
    if (!EqualNoCaseAnsi(Machine().user_name, c.account)) return ERROR_LOGON_FAILURE;
  } else if (!c.account.empty() && !EqualNoCaseAnsi(BareUser(user), c.account)) {
    return ERROR_LOGON_FAILURE;
  }
  if (!c.account.empty() && (password ? std::string(password) : std::string()) != c.password)
    return ERROR_INVALID_PASSWORD;
  const std::string taken =
      c.account.empty() ? (named ? BareUser(user) : std::string()) : c.account;
  if (session && !EqualNoCaseAnsi(session->user, taken)) return ERROR_SESSION_CREDENTIAL_CONFLICT;
  *account = taken;
  return 0;
}

DWORD Add(const NETRESOURCEA& resource, LPCSTR password, LPCSTR user) {
  if (resource.dwType != RESOURCETYPE_DISK && resource.dwType != RESOURCETYPE_ANY)
    return ERROR_BAD_DEV_TYPE;
  if (resource.lpLocalName && *resource.lpLocalName)
    return ERROR_BAD_DEVICE;  // no drive letters here
  if (!resource.lpRemoteName) return ERROR_BAD_NET_NAME;
  const std::string remote = Normalise(resource.lpRemoteName);
  if (remote.size() < 3 || remote[0] != '\\' || remote[1] != '\\') return ERROR_BAD_NET_NAME;
  const size_t computer_end = remote.find('\\', 2);
  const std::string computer =
      remote.substr(2, computer_end == std::string::npos ? std::string::npos : computer_end - 2);
  const NetworkComputer* c = Machine().FindComputer(computer);
  if (!c || computer.empty()) return ERROR_BAD_NETPATH;
  std::string spelled = "\\\\" + c->name;
  if (computer_end != std::string::npos) {
    const std::string share = remote.substr(computer_end + 1);
    if (share.empty() || share.find('\\') != std::string::npos) return ERROR_BAD_NET_NAME;
    if (EqualNoCaseAnsi(share, "IPC$")) {
      spelled += "\\IPC$";
    } else {
      std::string full;
      if (paths::FullPath(spelled + "\\" + share, &full) != 0) return ERROR_BAD_NET_NAME;
      spelled = full;
    }
  }
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::string account;
  if (DWORD error = Authenticate(*c, password, user, s.connections, &account)) return error;
  for (const Connection& k : s.connections)
    if (EqualNoCaseAnsi(k.remote, spelled)) return 0;  // connected already, with the same account
  s.connections.push_back(Connection{spelled, c->name, account});
  return 0;
}

DWORD Cancel(LPCSTR name) {
  if (!name || !*name) return ERROR_INVALID_PARAMETER;
  const std::string remote = Normalise(name);
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto it = std::find_if(s.connections.begin(), s.connections.end(),
                         [&](const Connection& k) { return EqualNoCaseAnsi(k.remote, remote); });
  if (it == s.connections.end()) return ERROR_NOT_CONNECTED;
  s.connections.erase(it);
  return 0;
}

}  // namespace

std::vector<Connection> Connections() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.connections;
}

}  // namespace platform::network

extern "C" {

DWORD WINAPI WNetAddConnection2A(LPNETRESOURCEA lpNetResource, LPCSTR lpPassword, LPCSTR lpUserName,
                                 DWORD dwFlags) {
  DWORD error = 0;
  if (platform::TakeFault("WNetAddConnection2A", &error)) return error;
  error = lpNetResource ? platform::network::Add(*lpNetResource, lpPassword, lpUserName)
                        : ERROR_INVALID_PARAMETER;
  SetLastError(error);
  return error;
}

DWORD WINAPI WNetCancelConnection2A(LPCSTR lpName, DWORD dwFlags, BOOL fForce) {
  DWORD error = 0;
  if (platform::TakeFault("WNetCancelConnection2A", &error)) return error;
  error = platform::network::Cancel(lpName);
  SetLastError(error);
  return error;
}

DWORD WINAPI WNetCancelConnectionA(LPCSTR lpName, BOOL fForce) {
  return WNetCancelConnection2A(lpName, 0, fForce);
}

}  // extern "C"
