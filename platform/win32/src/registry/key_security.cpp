// Key security: the access list each key carries or inherits, the lists the roots start with,
// and RegGetKeySecurity / RegSetKeySecurity.
#include <cstring>

#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "platform/internal/registry_keys.h"
#include "platform/text.h"

namespace platform::registry {
namespace {

AceEntry Allow(const char* sid, ACCESS_MASK mask) {
  return AceEntry{ACCESS_ALLOWED_ACE_TYPE, CONTAINER_INHERIT_ACE, mask, SidBytes(sid)};
}

// The list a key has when neither it nor any key above it has one of its own: as on a new
// Windows installation, administrators and the system have full access everywhere, users
// read the machine's keys and own their own profile.
Dacl RootDacl(const Store& store, bool users_tree, const std::string& profile) {
  Dacl dacl;
  dacl.entries.push_back(Allow("S-1-5-18", KEY_ALL_ACCESS));
  dacl.entries.push_back(Allow("S-1-5-32-544", KEY_ALL_ACCESS));
  const std::string& user = store.machine().user_sid;
  if (users_tree && EqualNoCase(profile, user) && !SidBytes(user).empty())
    dacl.entries.push_back(Allow(user.c_str(), KEY_ALL_ACCESS));
  else
    dacl.entries.push_back(Allow("S-1-5-32-545", KEY_READ));
  return dacl;
}

}  // namespace

Dacl EffectiveDacl(Store& store, std::int64_t id) {
  std::int64_t at = id;
  std::string below_root;  // the name of the key just below the root, for HKEY_USERS
  bool users_tree = false;
  while (at) {
    auto row = store.Key(at);
    if (!row) break;
    if (row->dacl) {
      Dacl dacl;
      if (DecodeDacl(*row->dacl, &dacl)) return dacl;
      return Dacl{};  // an unreadable list grants nothing
    }
    if (row->parent == 0) {
      users_tree = row->id == store.users();
      break;
    }
    if (row->parent == store.users()) below_root = row->name;
    at = row->parent;
  }
  return RootDacl(store, users_tree, below_root);
}

ACCESS_MASK Granted(Store& store, std::int64_t id) {
  if (auto known = store.KnownGrant(id)) return *known;
  const ACCESS_MASK granted = GrantedRights(EffectiveDacl(store, id));
  store.KeepGrant(id, granted);
  return granted;
}

DWORD Require(const KeyRef& ref, ACCESS_MASK needed) {
  if (!ref.store->Exists(ref.id)) return ERROR_KEY_DELETED;
  if ((ref.access & needed) != needed) return ERROR_ACCESS_DENIED;
  if (ref.predefined && (Granted(*ref.store, ref.id) & needed) != needed)
    return ERROR_ACCESS_DENIED;
  return ERROR_SUCCESS;
}

}  // namespace platform::registry

using namespace platform::registry;

extern "C" {

LONG WINAPI RegGetKeySecurity(HKEY hKey, SECURITY_INFORMATION SecurityInformation,
                              PSECURITY_DESCRIPTOR pSecurityDescriptor,
                              LPDWORD lpcbSecurityDescriptor) {
  QVX_REG_FAULT("RegGetKeySecurity");
  if (!lpcbSecurityDescriptor) return ERROR_INVALID_PARAMETER;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  std::string descriptor;
  DWORD e = ref.store->Read([&] {
    if (DWORD r = Require(ref, READ_CONTROL)) return r;
    Dacl dacl = EffectiveDacl(*ref.store, ref.id);
    if (SecurityInformation & DACL_SECURITY_INFORMATION) {
      descriptor = BuildSelfRelativeDescriptor(dacl);
    } else {
      SECURITY_DESCRIPTOR_RELATIVE rel{};
      rel.Revision = SECURITY_DESCRIPTOR_REVISION;
      rel.Control = SE_SELF_RELATIVE;
      descriptor.assign(reinterpret_cast<const char*>(&rel), sizeof rel);
    }
    return DWORD{ERROR_SUCCESS};
  });
  if (e) return e;
  const DWORD needed = static_cast<DWORD>(descriptor.size());
  if (!pSecurityDescriptor || *lpcbSecurityDescriptor < needed) {
    *lpcbSecurityDescriptor = needed;
    return ERROR_INSUFFICIENT_BUFFER;
  }
  std::memcpy(pSecurityDescriptor, descriptor.data(), needed);
  *lpcbSecurityDescriptor = needed;
  return ERROR_SUCCESS;
}

// Differs from Windows: only the access list is kept; owner, group and audit list are left.
LONG WINAPI RegSetKeySecurity(HKEY hKey, SECURITY_INFORMATION SecurityInformation,
                              PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  QVX_REG_FAULT("RegSetKeySecurity");
  if (!pSecurityDescriptor) return ERROR_INVALID_PARAMETER;
  bool present = false;
  Dacl dacl;
  if (DWORD e = DaclOfDescriptor(pSecurityDescriptor, &present, &dacl)) return e;
  if (!present) dacl.null_dacl = true;
  KeyRef ref;
  if (DWORD e = ResolveKey(hKey, &ref)) return e;
  if (SecurityInformation & ~DACL_SECURITY_INFORMATION)
    platform::NotModelled("RegSetKeySecurity", "owner, group and audit list", "left as they are");
  if (!(SecurityInformation & DACL_SECURITY_INFORMATION)) {
    // Owner, group and audit lists are not kept; changing them changes nothing.
    return ref.store->Read([&] { return Require(ref, 0); });
  }
  return ref.store->Write([&] {
    if (DWORD r = Require(ref, WRITE_DAC)) return r;
    ref.store->SetDacl(ref.id, EncodeDacl(dacl));
    return DWORD{ERROR_SUCCESS};
  });
}

}  // extern "C"
