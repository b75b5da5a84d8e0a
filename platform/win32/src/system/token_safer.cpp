// Safer levels: SaferCreateLevel, SaferComputeTokenFromLevel and SaferCloseLevel. A level is a
// small record of its own (not a kernel handle); the tokens it makes are.
#include <mutex>
#include <set>

#include "platform/testing/faults.h"
#include "token.h"
#include "winsafer.h"

namespace {

struct Level {
  DWORD scope;
  DWORD id;
};

std::mutex g_mutex;
std::set<Level*>& Levels() {
  static std::set<Level*> levels;
  return levels;
}

// Safer arrived with XP.
bool Available() {
  const platform::MachineInfo& m = platform::Machine();
  if (m.nt && (m.major > 5 || (m.major == 5 && m.minor >= 1))) return true;
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return false;
}

bool FindLevel(SAFER_LEVEL_HANDLE handle, Level* out) {
  std::lock_guard lock(g_mutex);
  auto it = Levels().find(reinterpret_cast<Level*>(handle));
  if (it == Levels().end()) return false;
  *out = **it;
  return true;
}

}  // namespace

extern "C" BOOL WINAPI SaferCreateLevel(DWORD dwScopeId, DWORD dwLevelId, DWORD OpenFlags,
                                        SAFER_LEVEL_HANDLE* pLevelHandle, LPVOID lpReserved) {
  if (platform::TakeFault("SaferCreateLevel")) return FALSE;
  if (!Available()) return FALSE;
  if (!pLevelHandle) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // SAFER_LEVEL_OPEN is the one open flag; callers pass it or 0, and Windows takes both.
  const bool known_level =
      dwLevelId == SAFER_LEVELID_DISALLOWED || dwLevelId == SAFER_LEVELID_UNTRUSTED ||
      dwLevelId == SAFER_LEVELID_CONSTRAINED || dwLevelId == SAFER_LEVELID_NORMALUSER ||
      dwLevelId == SAFER_LEVELID_FULLYTRUSTED;
  if ((dwScopeId != SAFER_SCOPEID_MACHINE && dwScopeId != SAFER_SCOPEID_USER) || !known_level ||
      (OpenFlags & ~static_cast<DWORD>(SAFER_LEVEL_OPEN)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto* level = new Level{dwScopeId, dwLevelId};
  {
    std::lock_guard lock(g_mutex);
    Levels().insert(level);
  }
  *pLevelHandle = reinterpret_cast<SAFER_LEVEL_HANDLE>(level);
  return TRUE;
}

extern "C" BOOL WINAPI SaferCloseLevel(SAFER_LEVEL_HANDLE hLevelHandle) {
  if (platform::TakeFault("SaferCloseLevel")) return FALSE;
  std::lock_guard lock(g_mutex);
  auto it = Levels().find(reinterpret_cast<Level*>(hLevelHandle));
  if (it == Levels().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  delete *it;
  Levels().erase(it);
  return TRUE;
}

extern "C" BOOL WINAPI SaferComputeTokenFromLevel(SAFER_LEVEL_HANDLE LevelHandle,
                                                  HANDLE InAccessToken, PHANDLE OutAccessToken,
                                                  DWORD dwFlags, LPVOID lpReserved) {
  using namespace platform::tokens;
  if (platform::TakeFault("SaferComputeTokenFromLevel")) return FALSE;
  if (!Available()) return FALSE;
  Level level{};
  if (!FindLevel(LevelHandle, &level)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!OutAccessToken) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *OutAccessToken = nullptr;
  std::shared_ptr<TokenState> from;
  if (InAccessToken) {
    auto token = TokenFromHandle(InAccessToken, TOKEN_DUPLICATE | TOKEN_QUERY);
    if (!token) return FALSE;
    from = token->state();
  } else {
    from = CallerToken();
  }
  const platform::MachineInfo& m = platform::Machine();
  const bool limited = level.id < SAFER_LEVELID_FULLYTRUSTED;
  // A user's token, or one already limited, loses nothing at the normal-user level.
  const bool changes = limited && m.administrator && !IsFiltered(m) && !from->limited;
  if ((dwFlags & SAFER_TOKEN_NULL_IF_EQUAL) && !changes) return TRUE;
  auto state = std::make_shared<TokenState>();
  if (changes) {
    state->limited = true;
    state->privileges = DefaultPrivileges(m, true);
  } else {
    std::lock_guard lock(from->mutex);
    state->privileges = from->privileges;
    state->limited = from->limited;
  }
  *OutAccessToken = platform::InsertHandle(
      std::make_shared<Token>(state, TOKEN_ALL_ACCESS, TokenPrimary, SecurityAnonymous));
  return TRUE;
}
