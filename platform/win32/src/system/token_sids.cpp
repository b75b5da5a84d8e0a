// The SIDs of a logon of the machine's user: the user, the groups Windows puts in every
// interactive token, and the Administrators group as machine.ini has it.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "token.h"

namespace platform::tokens {
namespace {

constexpr BYTE kWorldAuthority = 1;
constexpr BYTE kLocalAuthority = 2;
constexpr BYTE kNtAuthority = 5;
constexpr BYTE kMandatoryLabelAuthority = 16;
constexpr DWORD kGroupOn = SE_GROUP_MANDATORY | SE_GROUP_ENABLED_BY_DEFAULT | SE_GROUP_ENABLED;
// The logon session's SID; Windows numbers sessions, one fixed number keeps tokens repeatable.
constexpr DWORD kLogonHigh = 0, kLogonLow = 0x0001C5A3;

bool ParseNumber(const std::string& text, unsigned long long limit, unsigned long long* value) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (errno || *end || v > limit) return false;
  *value = v;
  return true;
}

}  // namespace

SidBytes MakeSid(BYTE authority, std::initializer_list<DWORD> sub_authorities) {
  SidBytes sid(8 + 4 * sub_authorities.size(), 0);
  sid[0] = SID_REVISION;
  sid[1] = static_cast<BYTE>(sub_authorities.size());
  sid[7] = authority;
  size_t at = 8;
  for (DWORD sub : sub_authorities) {
    std::memcpy(sid.data() + at, &sub, 4);
    at += 4;
  }
  return sid;
}

bool ParseSid(const std::string& text, SidBytes* sid) {
  if (text.size() < 4 || (text[0] != 'S' && text[0] != 's') || text[1] != '-') return false;
  std::vector<std::string> parts;
  size_t start = 2;
  while (true) {
    size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash == std::string::npos ? dash : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (parts.size() < 2 || parts.size() - 2 > SID_MAX_SUB_AUTHORITIES) return false;
  unsigned long long revision = 0, authority = 0;
  if (!ParseNumber(parts[0], 255, &revision) || revision != SID_REVISION) return false;
  if (!ParseNumber(parts[1], 0xFFFFFFFFFFFFull, &authority)) return false;
  SidBytes out(8 + 4 * (parts.size() - 2), 0);
  out[0] = SID_REVISION;
  out[1] = static_cast<BYTE>(parts.size() - 2);
  for (int i = 0; i < 6; ++i) out[7 - i] = static_cast<BYTE>(authority >> (8 * i));
  for (size_t i = 2; i < parts.size(); ++i) {
    unsigned long long sub = 0;
    if (!ParseNumber(parts[i], 0xFFFFFFFFull, &sub)) return false;
    DWORD value = static_cast<DWORD>(sub);
    std::memcpy(out.data() + 8 + 4 * (i - 2), &value, 4);
  }
  *sid = std::move(out);
  return true;
}

bool IsValidSidPointer(const void* sid, size_t* size) {
  if (!sid) return false;
  const BYTE* bytes = static_cast<const BYTE*>(sid);
  if (bytes[0] != SID_REVISION || bytes[1] > SID_MAX_SUB_AUTHORITIES) return false;
  *size = 8 + 4 * static_cast<size_t>(bytes[1]);
  return true;
}

SidBytes UserSid(const MachineInfo& m) {
  SidBytes sid;
  if (ParseSid(m.user_sid, &sid)) return sid;
  // machine.ini checks the form; a SID that still does not parse gets a local account's.
  return MakeSid(kNtAuthority, {21, 1004336348, 1177238915, 682003330, 1003});
}

bool IsFiltered(const MachineInfo& m) {
  return m.administrator && !m.elevated && m.IsVistaOrLater();
}

std::vector<Group> Groups(const MachineInfo& m, bool limited) {
  std::vector<Group> groups;
  // The primary group: the computer's "None" group (RID 513 of the user's domain).
  SidBytes domain = UserSid(m);
  if (domain.size() > 8 && domain[1] >= 2 && domain[7] == kNtAuthority) {
    DWORD rid = DOMAIN_GROUP_RID_USERS;
    std::memcpy(domain.data() + domain.size() - 4, &rid, 4);
    groups.push_back({domain, kGroupOn});
  }
  groups.push_back({MakeSid(kWorldAuthority, {SECURITY_WORLD_RID}), kGroupOn});
  if (m.administrator) {
    DWORD attributes = IsFiltered(m) || limited ? static_cast<DWORD>(SE_GROUP_USE_FOR_DENY_ONLY)
                                                : kGroupOn | SE_GROUP_OWNER;
    groups.push_back({MakeSid(kNtAuthority, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS}),
                      attributes});
  }
  groups.push_back(
      {MakeSid(kNtAuthority, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS}), kGroupOn});
  groups.push_back({MakeSid(kNtAuthority, {SECURITY_INTERACTIVE_RID}), kGroupOn});
  groups.push_back({MakeSid(kNtAuthority, {SECURITY_AUTHENTICATED_USER_RID}), kGroupOn});
  if (m.IsVistaOrLater())
    groups.push_back({MakeSid(kNtAuthority, {SECURITY_THIS_ORGANIZATION_RID}), kGroupOn});
  groups.push_back({MakeSid(kNtAuthority, {SECURITY_LOGON_IDS_RID, kLogonHigh, kLogonLow}),
                    kGroupOn | static_cast<DWORD>(SE_GROUP_LOGON_ID)});
  groups.push_back({MakeSid(kLocalAuthority, {SECURITY_LOCAL_RID}), kGroupOn});
  if (m.IsVistaOrLater()) {
    DWORD level = m.administrator && !IsFiltered(m) && !limited ? SECURITY_MANDATORY_HIGH_RID
                                                                : SECURITY_MANDATORY_MEDIUM_RID;
    groups.push_back({MakeSid(kMandatoryLabelAuthority, {level}),
                      static_cast<DWORD>(SE_GROUP_INTEGRITY | SE_GROUP_INTEGRITY_ENABLED)});
  }
  return groups;
}

}  // namespace platform::tokens
