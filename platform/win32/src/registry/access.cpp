// Checking a key's access list against the machine's user: the SIDs the user acts as, and
// the rights that allow and deny entries leave, in list order as Windows evaluates them.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/machine.h"
#include "platform/internal/registry_security.h"
#include "sddl.h"
#include "winreg.h"

namespace platform::registry {

std::string SidBytes(const std::string& string_sid) {
  // Every access check asks for the same few SIDs: each string is parsed once.
  static std::mutex mutex;
  static std::unordered_map<std::string, std::string> parsed;
  std::lock_guard lock(mutex);
  if (auto it = parsed.find(string_sid); it != parsed.end()) return it->second;
  PSID sid = nullptr;
  std::string out;
  if (ConvertStringSidToSidA(string_sid.c_str(), &sid)) {
    out = SidBytes(sid);
    LocalFree(sid);
  }
  if (parsed.size() > 256) parsed.clear();
  parsed.emplace(string_sid, out);
  return out;
}

std::string SidBytes(PSID sid) {
  if (!IsValidSid(sid)) return "";
  return std::string(static_cast<const char*>(sid), GetLengthSid(sid));
}

ACCESS_MASK MapGenericKeyRights(ACCESS_MASK mask) {
  ACCESS_MASK out = mask & ~(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
  if (mask & GENERIC_READ) out |= KEY_READ;
  if (mask & GENERIC_WRITE) out |= KEY_WRITE;
  if (mask & GENERIC_EXECUTE) out |= KEY_EXECUTE;
  if (mask & GENERIC_ALL) out |= KEY_ALL_ACCESS;
  return out;
}

std::vector<std::string> UserSids() {
  const MachineInfo& m = Machine();
  std::vector<std::string> sids = {SidBytes(m.user_sid), SidBytes("S-1-1-0"),
                                   SidBytes("S-1-2-0"),  SidBytes("S-1-5-4"),
                                   SidBytes("S-1-5-11"), SidBytes("S-1-5-32-545")};
  // An administrator whose token is filtered (Vista's UAC) does not act as one.
  if (m.administrator && (m.elevated || !m.IsVistaOrLater()))
    sids.push_back(SidBytes("S-1-5-32-544"));
  return sids;
}

ACCESS_MASK GrantedRights(const Dacl& dacl) {
  constexpr ACCESS_MASK kEverything = KEY_ALL_ACCESS | SYNCHRONIZE | ACCESS_SYSTEM_SECURITY;
  if (dacl.null_dacl) return kEverything;
  const std::vector<std::string> sids = UserSids();
  ACCESS_MASK granted = 0, denied = 0;
  for (const AceEntry& e : dacl.entries) {
    if (e.flags & INHERIT_ONLY_ACE) continue;
    if (std::find(sids.begin(), sids.end(), e.sid) == sids.end()) continue;
    const ACCESS_MASK mask = MapGenericKeyRights(e.mask);
    if (e.type == ACCESS_DENIED_ACE_TYPE)
      denied |= mask & ~granted;
    else if (e.type == ACCESS_ALLOWED_ACE_TYPE)
      granted |= mask & ~denied;
  }
  return granted;
}

}  // namespace platform::registry
