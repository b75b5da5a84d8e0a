// GetTokenInformation and CheckTokenMembership. Results that hold SIDs are laid out as Windows
// lays them out: the fixed part first, the SIDs after it in the same buffer.
#include <cstring>

#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "token.h"

namespace platform::tokens {
namespace {

// A result being built: bytes, and the places that hold a pointer to a later part of the
// same result (written as offsets, turned into addresses once the result is in the buffer).
class Result {
 public:
  template <typename T>
  size_t Add(const T& value) {
    return AddBytes(&value, sizeof value);
  }
  size_t AddBytes(const void* data, size_t size) {
    size_t at = bytes_.size();
    bytes_.resize(at + size);
    if (size) std::memcpy(bytes_.data() + at, data, size);
    return at;
  }
  void Align(size_t alignment) {
    bytes_.resize((bytes_.size() + alignment - 1) / alignment * alignment);
  }
  void PointAt(size_t pointer_at, size_t target) { pointers_.push_back({pointer_at, target}); }
  size_t size() const { return bytes_.size(); }

  void WriteTo(void* buffer) const {
    BYTE* base = static_cast<BYTE*>(buffer);
    std::memcpy(base, bytes_.data(), bytes_.size());
    for (const auto& [at, target] : pointers_) {
      void* address = base + target;
      std::memcpy(base + at, &address, sizeof address);
    }
  }

 private:
  std::vector<BYTE> bytes_;
  std::vector<std::pair<size_t, size_t>> pointers_;
};

// SID_AND_ATTRIBUTES entries (at `first`, already reserved) followed by their SIDs.
void AddSids(Result& r, size_t first, const std::vector<Group>& groups) {
  for (size_t i = 0; i < groups.size(); ++i) {
    size_t sid_at = r.AddBytes(groups[i].sid.data(), groups[i].sid.size());
    r.PointAt(first + i * sizeof(SID_AND_ATTRIBUTES) + offsetof(SID_AND_ATTRIBUTES, Sid), sid_at);
  }
}

void AddSidAndAttributes(Result& r, const std::vector<Group>& groups) {
  size_t first = r.size();
  for (const Group& g : groups) {
    SID_AND_ATTRIBUTES entry{nullptr, g.attributes};
    r.Add(entry);
  }
  AddSids(r, first, groups);
}

// A record that is one pointer to a SID (TOKEN_OWNER, TOKEN_PRIMARY_GROUP).
void AddSidPointer(Result& r, const SidBytes& sid) {
  PSID none = nullptr;
  size_t at = r.Add(none);
  r.PointAt(at, r.AddBytes(sid.data(), sid.size()));
}

// Builds the result for a class; returns 0 or the error.
DWORD Build(const Token& token, TOKEN_INFORMATION_CLASS what, Result& r) {
  const MachineInfo& m = Machine();
  switch (what) {
    case TokenUser:
      AddSidAndAttributes(r, {{UserSid(m), 0}});
      return 0;
    case TokenGroups: {
      std::vector<Group> groups = Groups(m, token.state()->limited);
      DWORD count = static_cast<DWORD>(groups.size());
      r.Add(count);
      r.Align(alignof(SID_AND_ATTRIBUTES));
      AddSidAndAttributes(r, groups);
      return 0;
    }
    case TokenPrivileges: {
      std::lock_guard lock(token.state()->mutex);
      DWORD count = static_cast<DWORD>(token.state()->privileges.size());
      r.Add(count);
      for (const Privilege& p : token.state()->privileges) {
        LUID_AND_ATTRIBUTES entry{{p.luid, 0}, p.attributes};
        r.Add(entry);
      }
      return 0;
    }
    case TokenOwner: {
      // An administrator's objects belong to the Administrators group, as on XP.
      bool admin_owner = m.administrator && !IsFiltered(m) && !token.state()->limited;
      AddSidPointer(r, admin_owner
                           ? MakeSid(5, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS})
                           : UserSid(m));
      return 0;
    }
    case TokenPrimaryGroup: {
      std::vector<Group> groups = Groups(m);
      AddSidPointer(r, groups.front().sid);
      return 0;
    }
    case TokenType: {
      DWORD type = token.type();
      r.Add(type);
      return 0;
    }
    case TokenImpersonationLevel: {
      if (token.type() != TokenImpersonation) return ERROR_INVALID_PARAMETER;
      DWORD level = token.level();
      r.Add(level);
      return 0;
    }
    case TokenSessionId: {
      // Vista runs the user's programs in session 1; earlier systems in session 0.
      DWORD session = m.IsVistaOrLater() ? 1 : 0;
      r.Add(session);
      return 0;
    }
    case TokenElevationType: {
      if (!m.IsVistaOrLater()) return ERROR_INVALID_PARAMETER;
      DWORD type = !m.administrator                          ? TokenElevationTypeDefault
                   : IsFiltered(m) || token.state()->limited ? TokenElevationTypeLimited
                                                             : TokenElevationTypeFull;
      r.Add(type);
      return 0;
    }
    case TokenElevation: {
      if (!m.IsVistaOrLater()) return ERROR_INVALID_PARAMETER;
      const bool full = m.administrator && !IsFiltered(m) && !token.state()->limited;
      TOKEN_ELEVATION elevation{full ? 1u : 0u};
      r.Add(elevation);
      return 0;
    }
    default:
      platform::NotModelled("GetTokenInformation", "class " + std::to_string(what),
                            "ERROR_INVALID_PARAMETER");
      return ERROR_INVALID_PARAMETER;
  }
}

bool SameSid(const SidBytes& a, const void* b, size_t b_size) {
  return a.size() == b_size && std::memcmp(a.data(), b, b_size) == 0;
}

}  // namespace
}  // namespace platform::tokens

using namespace platform::tokens;

// Differs from Windows: only the user, group, privilege, owner, type, session, elevation classes.
extern "C" BOOL WINAPI GetTokenInformation(HANDLE TokenHandle,
                                           TOKEN_INFORMATION_CLASS TokenInformationClass,
                                           LPVOID TokenInformation, DWORD TokenInformationLength,
                                           PDWORD ReturnLength) {
  if (platform::TakeFault("GetTokenInformation")) return FALSE;
  auto token = TokenFromHandle(
      TokenHandle, TokenInformationClass == TokenSource ? TOKEN_QUERY_SOURCE : TOKEN_QUERY);
  if (!token) return FALSE;
  if (!ReturnLength) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  Result result;
  if (DWORD error = Build(*token, TokenInformationClass, result)) {
    SetLastError(error);
    return FALSE;
  }
  *ReturnLength = static_cast<DWORD>(result.size());
  if (TokenInformationLength < result.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  if (!TokenInformation) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  result.WriteTo(TokenInformation);
  return TRUE;
}

extern "C" BOOL WINAPI CheckTokenMembership(HANDLE TokenHandle, PSID SidToCheck, PBOOL IsMember) {
  if (platform::TakeFault("CheckTokenMembership")) return FALSE;
  if (!platform::Machine().nt) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  if (!IsMember) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // Without a token Windows checks the thread's, or a copy of the process token.
  std::shared_ptr<TokenState> state;
  if (TokenHandle) {
    auto token = TokenFromHandle(TokenHandle, TOKEN_QUERY);
    if (!token) return FALSE;
    if (token->type() != TokenImpersonation) {
      SetLastError(ERROR_NO_IMPERSONATION_TOKEN);
      return FALSE;
    }
    state = token->state();
  } else {
    state = CallerToken();
  }
  size_t size = 0;
  if (!IsValidSidPointer(SidToCheck, &size)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  const platform::MachineInfo& m = platform::Machine();
  *IsMember = FALSE;
  if (SameSid(UserSid(m), SidToCheck, size)) *IsMember = TRUE;
  for (const Group& g : Groups(m, state->limited)) {
    if (!SameSid(g.sid, SidToCheck, size)) continue;
    if ((g.attributes & SE_GROUP_ENABLED) && !(g.attributes & SE_GROUP_USE_FOR_DENY_ONLY))
      *IsMember = TRUE;
  }
  return TRUE;
}
