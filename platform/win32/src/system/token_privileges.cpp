// Privileges: their names and LUIDs as Windows numbers them, what a logon of the machine's user
// holds, and LookupPrivilegeValue, LookupPrivilegeName and AdjustTokenPrivileges.
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/text.h"
#include "token.h"

namespace platform::tokens {
namespace {

// Keeps one table of privilege names and LUIDs and the operations on the privileges a token holds.
// DefaultPrivileges builds a fresh token's list from the table by name, and the two Lookup
// functions translate between names and LUIDs with it. AdjustTokenPrivileges changes the list
// inside a TokenState, which several handles can share, and IsPrivilegeEnabled reads it; both hold
// the state's mutex. Being held and being enabled are separate: an adjustment can enable, disable
// or remove a privilege, but cannot add one.
constexpr DWORD kOn = SE_PRIVILEGE_ENABLED_BY_DEFAULT | SE_PRIVILEGE_ENABLED;

// Compares case-sensitively, which suits the SE_ constants passed in. The 0 for an unknown name
// matches no table entry, as the LUIDs start at 2.
DWORD Luid(const char* name) {
  for (const PrivilegeName& p : PrivilegeNames())
    if (std::strcmp(p.name, name) == 0) return p.luid;
  return 0;
}

// The names a computer knows: this machine's, or one of the network computers it defines.
// Returns 0 or the error.
DWORD CheckSystemName(LPCSTR system_name) {
  if (!system_name || !*system_name) return 0;
  std::string name = system_name;
  // rfind with position 0 tests only the start of the name.
  if (name.rfind("\\\\", 0) == 0) name = name.substr(2);
  const MachineInfo& m = Machine();
  if (EqualNoCaseAnsi(name, m.computer_name)) return 0;
  for (const std::string& other : m.network_computers)
    if (EqualNoCaseAnsi(name, other)) return 0;
  return RPC_S_SERVER_UNAVAILABLE;
}

}  // namespace

const std::vector<PrivilegeName>& PrivilegeNames() {
  // Built once, on the first call, and constant afterwards, so the pointers FindPrivilege returns
  // into it stay valid.
  static const std::vector<PrivilegeName> names = {
      {SE_CREATE_TOKEN_NAME, 2, false},
      {SE_ASSIGNPRIMARYTOKEN_NAME, 3, false},
      {SE_LOCK_MEMORY_NAME, 4, false},
      {SE_INCREASE_QUOTA_NAME, 5, false},
      {SE_MACHINE_ACCOUNT_NAME, 6, false},
      {SE_TCB_NAME, 7, false},
      {SE_SECURITY_NAME, 8, false},
      {SE_TAKE_OWNERSHIP_NAME, 9, false},
      {SE_LOAD_DRIVER_NAME, 10, false},
      {SE_SYSTEM_PROFILE_NAME, 11, false},
      {SE_SYSTEMTIME_NAME, 12, false},
      {SE_PROF_SINGLE_PROCESS_NAME, 13, false},
      {SE_INC_BASE_PRIORITY_NAME, 14, false},
      {SE_CREATE_PAGEFILE_NAME, 15, false},
      {SE_CREATE_PERMANENT_NAME, 16, false},
      {SE_BACKUP_NAME, 17, false},
      {SE_RESTORE_NAME, 18, false},
      {SE_SHUTDOWN_NAME, 19, false},
      {SE_DEBUG_NAME, 20, false},
      {SE_AUDIT_NAME, 21, false},
      {SE_SYSTEM_ENVIRONMENT_NAME, 22, false},
      {SE_CHANGE_NOTIFY_NAME, 23, false},
      {SE_REMOTE_SHUTDOWN_NAME, 24, false},
      {SE_UNDOCK_NAME, 25, false},
      {SE_SYNC_AGENT_NAME, 26, false},
      {SE_ENABLE_DELEGATION_NAME, 27, false},
      {SE_MANAGE_VOLUME_NAME, 28, false},
      {SE_IMPERSONATE_NAME, 29, false},
      {SE_CREATE_GLOBAL_NAME, 30, false},
      {SE_TRUSTED_CREDMAN_ACCESS_NAME, 31, true},
      {SE_RELABEL_NAME, 32, true},
      {SE_INC_WORKING_SET_NAME, 33, true},
      {SE_TIME_ZONE_NAME, 34, true},
      {SE_CREATE_SYMBOLIC_LINK_NAME, 35, true},
  };
  return names;
}

// Finds Vista's privileges on earlier systems too; a caller that cares has to test `vista`, as
// LookupPrivilegeNameA does.
const PrivilegeName* FindPrivilege(DWORD luid) {
  for (const PrivilegeName& p : PrivilegeNames())
    if (p.luid == luid) return &p;
  return nullptr;
}

// A filtered or limited administrator gets the same short list as an ordinary user.
// GetTokenInformation reports privileges in the order they are added here.
std::vector<Privilege> DefaultPrivileges(const MachineInfo& m, bool limited) {
  std::vector<Privilege> out;
  auto add = [&](const char* name, DWORD attributes) { out.push_back({Luid(name), attributes}); };
  if (m.administrator && !IsFiltered(m) && !limited) {
    // kOn marks a privilege enabled now and by default. An entry with 0 is held but disabled, and
    // IsPrivilegeEnabled denies it until it is adjusted.
    add(SE_CHANGE_NOTIFY_NAME, kOn);
    add(SE_SECURITY_NAME, 0);
    add(SE_BACKUP_NAME, 0);
    add(SE_RESTORE_NAME, 0);
    add(SE_SYSTEMTIME_NAME, 0);
    add(SE_SHUTDOWN_NAME, 0);
    add(SE_REMOTE_SHUTDOWN_NAME, 0);
    add(SE_TAKE_OWNERSHIP_NAME, 0);
    add(SE_DEBUG_NAME, 0);
    add(SE_SYSTEM_ENVIRONMENT_NAME, 0);
    add(SE_SYSTEM_PROFILE_NAME, 0);
    add(SE_PROF_SINGLE_PROCESS_NAME, 0);
    add(SE_INC_BASE_PRIORITY_NAME, 0);
    add(SE_LOAD_DRIVER_NAME, 0);
    add(SE_CREATE_PAGEFILE_NAME, 0);
    add(SE_INCREASE_QUOTA_NAME, 0);
    add(SE_UNDOCK_NAME, 0);
    add(SE_MANAGE_VOLUME_NAME, 0);
    add(SE_IMPERSONATE_NAME, kOn);
    add(SE_CREATE_GLOBAL_NAME, kOn);
    // These carry the table's `vista` mark, so on an earlier system LookupPrivilegeNameA would
    // refuse to name them.
    if (m.IsVistaOrLater()) {
      add(SE_INC_WORKING_SET_NAME, 0);
      add(SE_TIME_ZONE_NAME, 0);
      add(SE_CREATE_SYMBOLIC_LINK_NAME, 0);
    }
  } else {
    add(SE_SHUTDOWN_NAME, 0);
    add(SE_CHANGE_NOTIFY_NAME, kOn);
    add(SE_UNDOCK_NAME, 0);
    if (m.IsVistaOrLater()) {
      add(SE_INC_WORKING_SET_NAME, 0);
      add(SE_TIME_ZONE_NAME, 0);
    }
  }
  // A service runs as LocalSystem, which may act as part of the operating system.
  if (m.service && !limited) add(SE_TCB_NAME, kOn);
  return out;
}

// A privilege the token does not hold counts as not enabled. The mutex is not recursive, so a
// caller must not already hold it.
bool IsPrivilegeEnabled(TokenState& state, DWORD luid) {
  std::lock_guard lock(state.mutex);
  for (const Privilege& p : state.privileges)
    if (p.luid == luid) return (p.attributes & SE_PRIVILEGE_ENABLED) != 0;
  return false;
}

}  // namespace platform::tokens

using namespace platform::tokens;

extern "C" BOOL WINAPI LookupPrivilegeValueA(LPCSTR lpSystemName, LPCSTR lpName, PLUID lpLuid) {
  if (platform::TakeFault("LookupPrivilegeValueA")) return FALSE;
  if (DWORD error = CheckSystemName(lpSystemName)) {
    SetLastError(error);
    return FALSE;
  }
  if (!lpName || !lpLuid) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const bool vista = platform::Machine().IsVistaOrLater();
  for (const PrivilegeName& p : PrivilegeNames()) {
    // A Vista privilege on an earlier system is skipped and ends in the same error as an unknown
    // name.
    if ((!p.vista || vista) && platform::EqualNoCaseAnsi(p.name, lpName)) {
      lpLuid->LowPart = p.luid;
      lpLuid->HighPart = 0;
      return TRUE;
    }
  }
  SetLastError(ERROR_NO_SUCH_PRIVILEGE);
  return FALSE;
}

extern "C" BOOL WINAPI LookupPrivilegeNameA(LPCSTR lpSystemName, PLUID lpLuid, LPSTR lpName,
                                            LPDWORD cchName) {
  if (platform::TakeFault("LookupPrivilegeNameA")) return FALSE;
  if (DWORD error = CheckSystemName(lpSystemName)) {
    SetLastError(error);
    return FALSE;
  }
  if (!lpLuid || !cchName) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // Every LUID in the table fits the low half, so a non-zero high half cannot match.
  const PrivilegeName* p = lpLuid->HighPart == 0 ? FindPrivilege(lpLuid->LowPart) : nullptr;
  if (!p || (p->vista && !platform::Machine().IsVistaOrLater())) {
    SetLastError(ERROR_NO_SUCH_PRIVILEGE);
    return FALSE;
  }
  const DWORD length = static_cast<DWORD>(std::strlen(p->name));
  // `length` leaves out the terminator, so a buffer of exactly that size is too small.
  // SeDebugPrivilege has 16 characters: a size of 16 fails and reports 17, while 17 succeeds and
  // reports 16.
  if (!lpName || *cchName <= length) {
    *cchName = length + 1;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(lpName, p->name, length + 1);
  *cchName = length;
  return TRUE;
}

// Applies the changes to a copy of the list and installs it at the end. TRUE does not mean that
// everything asked for was done: a caller has to look at the last error for
// ERROR_NOT_ALL_ASSIGNED.
extern "C" BOOL WINAPI AdjustTokenPrivileges(HANDLE TokenHandle, BOOL DisableAllPrivileges,
                                             PTOKEN_PRIVILEGES NewState, DWORD BufferLength,
                                             PTOKEN_PRIVILEGES PreviousState, PDWORD ReturnLength) {
  if (platform::TakeFault("AdjustTokenPrivileges")) return FALSE;
  // Returning the previous state reveals what the token holds, so it takes query access as well.
  ACCESS_MASK needed = TOKEN_ADJUST_PRIVILEGES | (PreviousState ? TOKEN_QUERY : 0);
  auto token = TokenFromHandle(TokenHandle, needed);
  if (!token) return FALSE;
  if (!DisableAllPrivileges && !NewState) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (PreviousState && !ReturnLength) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }

  TokenState& state = *token->state();
  // Held until the return, so no adjustment through another handle can fall between copying the
  // list and storing it.
  std::lock_guard lock(state.mutex);
  // Work out the change first: a PreviousState buffer too small leaves the token as it was.
  std::vector<Privilege> after = state.privileges;
  std::vector<Privilege> previous;
  bool not_all_assigned = false;
  // Saves the old entry before altering it, and only when the enabled bit differs, so `previous`
  // lists real changes. Disabling an entry with kOn (3) saves 3 and leaves 1, since the default
  // bit stays.
  auto change = [&](Privilege& p, DWORD enabled) {
    if ((p.attributes & SE_PRIVILEGE_ENABLED) == enabled) return;
    previous.push_back(p);
    p.attributes = (p.attributes & ~static_cast<DWORD>(SE_PRIVILEGE_ENABLED)) | enabled;
  };
  if (DisableAllPrivileges) {
    for (Privilege& p : after) change(p, 0);
  } else {
    for (DWORD i = 0; i < NewState->PrivilegeCount; ++i) {
      LUID_AND_ATTRIBUTES wanted;
      // The array is declared with one element but holds PrivilegeCount of them, so entries are
      // reached by byte offset and copied out.
      std::memcpy(&wanted, reinterpret_cast<const BYTE*>(NewState->Privileges) + i * sizeof wanted,
                  sizeof wanted);
      auto it = after.end();
      if (wanted.Luid.HighPart == 0) {
        for (it = after.begin(); it != after.end(); ++it)
          if (it->luid == wanted.Luid.LowPart) break;
      }
      // A privilege that is not held does not stop the loop; the remaining entries still apply.
      if (it == after.end()) {
        not_all_assigned = true;
        continue;
      }
      // Tested before the enabled bit, so removal wins when both are set. The erase invalidates
      // `it`, hence the `continue`.
      if (wanted.Attributes & SE_PRIVILEGE_REMOVED) {
        previous.push_back(*it);
        after.erase(it);
        continue;
      }
      change(*it, wanted.Attributes & SE_PRIVILEGE_ENABLED);
    }
  }

  if (PreviousState) {
    // Four bytes for the count and twelve per entry: two changes need 28. The size is reported
    // even when the buffer is large enough.
    const DWORD size =
        static_cast<DWORD>(sizeof(DWORD) + previous.size() * sizeof(LUID_AND_ATTRIBUTES));
    *ReturnLength = size;
    if (BufferLength < size) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    DWORD count = static_cast<DWORD>(previous.size());
    std::memcpy(&PreviousState->PrivilegeCount, &count, sizeof count);
    BYTE* at = reinterpret_cast<BYTE*>(PreviousState->Privileges);
    for (const Privilege& p : previous) {
      LUID_AND_ATTRIBUTES entry{{p.luid, 0}, p.attributes};
      std::memcpy(at, &entry, sizeof entry);
      at += sizeof entry;
    }
  } else if (ReturnLength) {
    *ReturnLength = 0;
  }
  state.privileges = std::move(after);
  // Set on full success too, since a stale error would otherwise look like a partial adjustment.
  SetLastError(not_all_assigned ? ERROR_NOT_ALL_ASSIGNED : ERROR_SUCCESS);
  return TRUE;
}
