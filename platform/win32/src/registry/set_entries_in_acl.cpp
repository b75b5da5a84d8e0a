// SetEntriesInAclA: a new access list from an old one and explicit-access entries, with deny
// entries ahead of allow entries and inherited entries last, the canonical order.
#include <cstring>
#include <optional>

#include "aclapi.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/internal/registry_security.h"
#include "platform/text.h"

namespace {

using platform::registry::AceEntry;

// The SID of a trustee given by name: the well-known names, the user's own name and
// CURRENT_USER.
std::optional<std::string> SidOfName(std::string name) {
  const platform::MachineInfo& m = platform::Machine();
  // Only the part after the last backslash counts: "BUILTIN\Administrators" is looked up as
  // "Administrators", and the domain is not compared.
  if (const size_t slash = name.rfind('\\'); slash != std::string::npos) {
    name = name.substr(slash + 1);
  }
  struct Known {
    const char* name;
    const char* sid;
  };
  static constexpr Known kKnown[] = {
      {"Everyone", "S-1-1-0"},      {"Administrators", "S-1-5-32-544"},  {"Users", "S-1-5-32-545"},
      {"Guests", "S-1-5-32-546"},   {"Power Users", "S-1-5-32-547"},     {"SYSTEM", "S-1-5-18"},
      {"CREATOR OWNER", "S-1-3-0"}, {"Authenticated Users", "S-1-5-11"}, {"INTERACTIVE", "S-1-5-4"},
  };
  // The table is searched before the user's name, so a user called "Guests" would get the group's
  // SID.
  for (const Known& k : kKnown) {
    if (platform::EqualNoCaseAnsi(name, k.name)) return platform::registry::SidBytes(k.sid);
  }
  if (platform::EqualNoCaseAnsi(name, "CURRENT_USER") ||
      platform::EqualNoCaseAnsi(name, m.user_name))
    return platform::registry::SidBytes(m.user_sid);
  // The caller turns this into ERROR_NONE_MAPPED.
  return std::nullopt;
}

}  // namespace

extern "C" {

// Differs from Windows: no audit entries (SET_AUDIT_SUCCESS, SET_AUDIT_FAILURE).
DWORD WINAPI SetEntriesInAclA(ULONG cCountOfExplicitEntries,
                              PEXPLICIT_ACCESS_A pListOfExplicitEntries, PACL OldAcl,
                              PACL* NewAcl) {
  DWORD fault = 0;
  if (platform::TakeFault("SetEntriesInAclA", &fault)) return fault;
  // A count of 0 may come with a null list; the result is then the old entries, put in canonical
  // order.
  if (!NewAcl || (cCountOfExplicitEntries && !pListOfExplicitEntries))
    return ERROR_INVALID_PARAMETER;
  *NewAcl = nullptr;
  std::vector<AceEntry> old_entries;
  if (OldAcl && !platform::registry::ParseAcl(OldAcl, &old_entries)) return ERROR_INVALID_ACL;

  // Three groups so that the order can be restored by joining them at the end. The inherited flag
  // is tested first, so an inherited deny goes with the inherited ones. Within a group the old
  // order stays.
  std::vector<AceEntry> deny, allow, inherited;
  for (AceEntry& e : old_entries) {
    if (e.flags & INHERITED_ACE)
      inherited.push_back(std::move(e));
    else if (e.type == ACCESS_DENIED_ACE_TYPE)
      deny.push_back(std::move(e));
    else
      allow.push_back(std::move(e));
  }
  // Removes every entry of the SID whatever its inheritance flags. It is only called for the
  // explicit groups, so inherited entries survive SET_ACCESS and REVOKE_ACCESS.
  auto drop = [](std::vector<AceEntry>& list, const std::string& sid) {
    std::erase_if(list, [&](const AceEntry& e) { return e.sid == sid; });
  };

  // Entries are applied in turn, each seeing the effect of those before it. A bad one ends the
  // call with *NewAcl still null and OldAcl unchanged, since the work is done on copies.
  for (ULONG i = 0; i < cCountOfExplicitEntries; ++i) {
    const EXPLICIT_ACCESS_A& ea = pListOfExplicitEntries[i];
    std::string sid;
    if (ea.Trustee.TrusteeForm == TRUSTEE_IS_SID) {
      if (!ea.Trustee.ptstrName || !IsValidSid(ea.Trustee.ptstrName)) return ERROR_INVALID_SID;
      sid = platform::registry::SidBytes(static_cast<PSID>(ea.Trustee.ptstrName));
    } else if (ea.Trustee.TrusteeForm == TRUSTEE_IS_NAME) {
      if (!ea.Trustee.ptstrName) return ERROR_INVALID_PARAMETER;
      auto found = SidOfName(ea.Trustee.ptstrName);
      if (!found || found->empty()) return ERROR_NONE_MAPPED;
      sid = *found;
    } else {
      return ERROR_INVALID_PARAMETER;
    }
    // Keeps the four inheritance bits and drops INHERITED_ACE (0x10), so a new entry always counts
    // as explicit.
    const BYTE flags = static_cast<BYTE>(ea.grfInheritance & 0x0F);
    switch (ea.grfAccessMode) {
      case GRANT_ACCESS: {
        bool merged = false;
        for (AceEntry& e : allow) {
          // Rights are merged only if the inheritance flags match too, as otherwise they would
          // spread to other children. KEY_READ (0x20019) with KEY_SET_VALUE (0x2) added gives
          // 0x2001B.
          if (e.sid == sid && e.flags == flags) {
            e.mask |= ea.grfAccessPermissions;
            merged = true;
            break;
          }
        }
        if (!merged)
          allow.push_back({ACCESS_ALLOWED_ACE_TYPE, flags, ea.grfAccessPermissions, sid});
        break;
      }
      case SET_ACCESS:
        // Unlike GRANT_ACCESS, this replaces what the trustee had, including explicit denials,
        // which would otherwise be met first.
        drop(allow, sid);
        drop(deny, sid);
        allow.push_back({ACCESS_ALLOWED_ACE_TYPE, flags, ea.grfAccessPermissions, sid});
        break;
      case DENY_ACCESS:
        // Existing allow entries stay; the denial wins because its group comes first in the list.
        deny.push_back({ACCESS_DENIED_ACE_TYPE, flags, ea.grfAccessPermissions, sid});
        break;
      case REVOKE_ACCESS:
        drop(allow, sid);
        drop(deny, sid);
        break;
      case NOT_USED_ACCESS:
        break;
      case SET_AUDIT_SUCCESS:
      case SET_AUDIT_FAILURE:
        platform::NotModelled("SetEntriesInAclA", "audit entries", "ERROR_INVALID_PARAMETER");
        return ERROR_INVALID_PARAMETER;
      default:
        return ERROR_INVALID_PARAMETER;
    }
  }

  // Access checks read the list from the front, so this order is what lets an explicit denial beat
  // an explicit grant, and both beat inherited entries.
  std::vector<AceEntry> all = std::move(deny);
  all.insert(all.end(), allow.begin(), allow.end());
  all.insert(all.end(), inherited.begin(), inherited.end());
  const std::string bytes = platform::registry::BuildAcl(all);
  // The caller owns the block and releases it with LocalFree, as the Windows function requires.
  auto* acl = static_cast<PACL>(LocalAlloc(LPTR, bytes.size()));
  if (!acl) return ERROR_NOT_ENOUGH_MEMORY;
  std::memcpy(acl, bytes.data(), bytes.size());
  *NewAcl = acl;
  return ERROR_SUCCESS;
}

}  // extern "C"
