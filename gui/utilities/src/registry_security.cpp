// The security descriptor that every Create gives a key it makes: full access for Everyone,
// Administrators, Power Users, Users, Local System and Guests, so that the per-printer state
// under HKEY_LOCAL_MACHINE stays writable by the user who runs the host.
#include <cstdio>

#include "aclapi.h"
#include "utilities/registry.h"
#include "utilities/shared_constants.h"

namespace {

using SetEntriesInAclFn = DWORD(WINAPI*)(ULONG, PEXPLICIT_ACCESS_A, PACL, PACL*);

struct Group {
  const char* name;  // as the failure line names it
  SID_IDENTIFIER_AUTHORITY authority;
  BYTE count;
  DWORD first, second;
  TRUSTEE_TYPE type;
};

constexpr int kGroups = 6;
const Group kEntries[kGroups] = {
    {"Everyone", SECURITY_WORLD_SID_AUTHORITY, 1, SECURITY_WORLD_RID, 0,
     TRUSTEE_IS_WELL_KNOWN_GROUP},
    {"Admin", SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
     TRUSTEE_IS_GROUP},
    {"Power Users", SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID,
     DOMAIN_ALIAS_RID_POWER_USERS, TRUSTEE_IS_GROUP},
    {"Users", SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS,
     TRUSTEE_IS_GROUP},
    {"System", SECURITY_NT_AUTHORITY, 1, SECURITY_LOCAL_SYSTEM_RID, 0, TRUSTEE_IS_GROUP},
    {"Guest", SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_GUESTS,
     TRUSTEE_IS_GROUP},
};

// The failing step's line on the process's standard output, at once (a host may be killed
// before its buffers are flushed).
void Report(const char* format, DWORD error) {
  std::printf(format, static_cast<unsigned>(error));
  std::fflush(stdout);
}

struct Sids {
  PSID sid[kGroups] = {};
  ~Sids() {
    for (PSID s : sid)
      if (s) ::FreeSid(s);
  }
};

}  // namespace

void CRegistry::FreeSecurity(bool release_library) {
  if (m_pAcl) ::LocalFree(m_pAcl);
  m_pAcl = nullptr;
  if (release_library && m_hAdvapi) {
    ::FreeLibrary(m_hAdvapi);
    m_hAdvapi = nullptr;
    m_pSetEntriesInAcl = nullptr;
  }
}

PSECURITY_DESCRIPTOR CRegistry::CreateSecurityDescriptor() {
  if (!m_hAdvapi) {
    m_hAdvapi = ::LoadLibraryA(g_strAdvapi32);
    if (!m_hAdvapi) return nullptr;
    m_pSetEntriesInAcl = reinterpret_cast<void*>(::GetProcAddress(m_hAdvapi, "SetEntriesInAclA"));
  }
  if (!m_pSetEntriesInAcl) {
    FreeSecurity(true);
    return nullptr;
  }

  Sids sids;
  EXPLICIT_ACCESS_A entries[kGroups] = {};
  for (int i = 0; i < kGroups; ++i) {
    const Group& g = kEntries[i];
    SID_IDENTIFIER_AUTHORITY authority = g.authority;
    if (!::AllocateAndInitializeSid(&authority, g.count, g.first, g.second, 0, 0, 0, 0, 0, 0,
                                    &sids.sid[i])) {
      const DWORD error = ::GetLastError();
      std::printf("AllocateAndInitializeSid for %s Group, Error = %u\n", g.name,
                  static_cast<unsigned>(error));
      std::fflush(stdout);
      return nullptr;
    }
    entries[i].grfAccessPermissions = KEY_ALL_ACCESS;
    entries[i].grfAccessMode = SET_ACCESS;
    entries[i].grfInheritance = NO_INHERITANCE;
    entries[i].Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entries[i].Trustee.TrusteeType = g.type;
    entries[i].Trustee.ptstrName = static_cast<LPSTR>(sids.sid[i]);
  }

  PACL acl = nullptr;
  const DWORD set =
      reinterpret_cast<SetEntriesInAclFn>(m_pSetEntriesInAcl)(kGroups, entries, nullptr, &acl);
  if (set != ERROR_SUCCESS) {
    Report("SetEntriesInAcl Error %u\n", set);
    return nullptr;
  }
  // The descriptor points at the list: it stays with the wrapper.
  if (m_pAcl) ::LocalFree(m_pAcl);
  m_pAcl = acl;

  auto* descriptor =
      static_cast<PSECURITY_DESCRIPTOR>(::LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH));
  if (!descriptor) {
    Report("LocalAlloc Error %u\n", ::GetLastError());
    FreeSecurity(false);
    return nullptr;
  }
  if (!::InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION)) {
    Report("InitializeSecurityDescriptor Error %u\n", ::GetLastError());
    ::LocalFree(descriptor);
    FreeSecurity(false);
    return nullptr;
  }
  if (!::SetSecurityDescriptorDacl(descriptor, TRUE, m_pAcl, FALSE)) {
    Report("SetSecurityDescriptorDacl Error %u\n", ::GetLastError());
    ::LocalFree(descriptor);
    FreeSecurity(false);
    return nullptr;
  }
  return descriptor;
}
