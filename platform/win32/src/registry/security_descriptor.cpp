// Security descriptors in both Windows forms: absolute (pointers to the parts) and
// self-relative (one block, parts found by offsets), and the registry's conversions of them.
#include <cstring>

#include "platform/internal/registry_security.h"
#include "securitybaseapi.h"

namespace {

// Reads, edits and measures security descriptors, and turns their DACLs into the form the registry
// stores. PartsOf is the meeting point: it reduces either form to one set of pointers, so the
// getters, the validity check, the length and DaclOfDescriptor need no knowledge of the layout.
// The setters write through the absolute structure and so refuse a self-relative block. The
// platform::registry functions convert between descriptors, the Dacl struct and the stored bytes,
// keeping a missing DACL, a null DACL and a list of entries apart.
constexpr DWORD kUnknownRevision = 1305;  // ERROR_UNKNOWN_REVISION

// Works on both forms because each starts with a revision byte, one more byte and then the 16-bit
// control word, hence offset 2. The copy avoids reading the word through a pointer that may be
// unaligned.
bool IsSelfRelative(const void* sd) {
  SECURITY_DESCRIPTOR_CONTROL control;
  std::memcpy(&control, static_cast<const BYTE*>(sd) + 2, sizeof control);
  return (control & SE_SELF_RELATIVE) != 0;
}

// The parts of a descriptor in either form.
struct Parts {
  // The pointers lead into the caller's descriptor or to what it points at. Nothing here is owned,
  // so a Parts must not outlive the descriptor.
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  PSID owner = nullptr;
  PSID group = nullptr;
  PACL sacl = nullptr;
  PACL dacl = nullptr;
};

Parts PartsOf(PSECURITY_DESCRIPTOR sd) {
  Parts parts;
  auto* bytes = static_cast<BYTE*>(sd);
  if (IsSelfRelative(sd)) {
    SECURITY_DESCRIPTOR_RELATIVE rel;
    // The header is copied out because a self-relative block is plain bytes and need not be
    // aligned for its DWORD fields.
    std::memcpy(&rel, bytes, sizeof rel);
    parts.control = rel.Control;
    // Offset 0 would be the header itself, so it marks an absent part and must become null rather
    // than the block's own address.
    parts.owner = rel.Owner ? bytes + rel.Owner : nullptr;
    parts.group = rel.Group ? bytes + rel.Group : nullptr;
    parts.sacl = rel.Sacl ? reinterpret_cast<PACL>(bytes + rel.Sacl) : nullptr;
    parts.dacl = rel.Dacl ? reinterpret_cast<PACL>(bytes + rel.Dacl) : nullptr;
  } else {
    auto* abs = static_cast<SECURITY_DESCRIPTOR*>(sd);
    parts.control = abs->Control;
    parts.owner = abs->Owner;
    parts.group = abs->Group;
    parts.sacl = abs->Sacl;
    parts.dacl = abs->Dacl;
  }
  return parts;
}

}  // namespace

extern "C" {

BOOL WINAPI InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR pSecurityDescriptor,
                                         DWORD dwRevision) {
  if (!pSecurityDescriptor) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The check comes before the memset, so a wrong revision leaves the caller's memory as it was.
  if (dwRevision != SECURITY_DESCRIPTOR_REVISION) {
    SetLastError(kUnknownRevision);
    return FALSE;
  }
  auto* sd = static_cast<SECURITY_DESCRIPTOR*>(pSecurityDescriptor);
  // All zero means an absolute descriptor: SE_SELF_RELATIVE is clear, the four pointers are null
  // and no DACL is present. The setters below rely on that state.
  std::memset(sd, 0, sizeof *sd);
  sd->Revision = SECURITY_DESCRIPTOR_REVISION;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI IsValidSecurityDescriptor(PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  if (!pSecurityDescriptor ||
      static_cast<BYTE*>(pSecurityDescriptor)[0] != SECURITY_DESCRIPTOR_REVISION) {
    SetLastError(ERROR_INVALID_SECURITY_DESCR);
    return FALSE;
  }
  const Parts parts = PartsOf(pSecurityDescriptor);
  // The list is checked only if the control word says it is present. Present with a null pointer
  // is a null DACL, which is valid.
  if ((parts.control & SE_DACL_PRESENT) && parts.dacl && !IsValidAcl(parts.dacl)) {
    SetLastError(ERROR_INVALID_SECURITY_DESCR);
    return FALSE;
  }
  return TRUE;
}

DWORD WINAPI GetSecurityDescriptorLength(PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  if (!pSecurityDescriptor) return 0;
  const Parts parts = PartsOf(pSecurityDescriptor);
  const bool relative = IsSelfRelative(pSecurityDescriptor);
  // An absolute header holds pointers, so its size differs between 32-bit and 64-bit builds; the
  // relative one is 20 bytes in both.
  DWORD length = relative ? sizeof(SECURITY_DESCRIPTOR_RELATIVE) : sizeof(SECURITY_DESCRIPTOR);
  auto extend = [&](const void* part, DWORD size) {
    if (!part) return;
    if (relative) {
      // In a self-relative block the length is the furthest end of any part, so gaps count and the
      // order of the parts does not matter. A DACL of 28 bytes at offset 20 ends at 48; an owner
      // ending at 36 would not change that.
      const DWORD end = static_cast<DWORD>(static_cast<const BYTE*>(part) -
                                           static_cast<const BYTE*>(pSecurityDescriptor)) +
                        size;
      if (end > length) length = end;
    } else {
      // The parts of an absolute descriptor lie anywhere in memory, so their sizes are simply
      // added.
      length += size;
    }
  };
  if (parts.owner) extend(parts.owner, GetLengthSid(parts.owner));
  if (parts.group) extend(parts.group, GetLengthSid(parts.group));
  if (parts.sacl) extend(parts.sacl, parts.sacl->AclSize);
  if (parts.dacl) extend(parts.dacl, parts.dacl->AclSize);
  return length;
}

BOOL WINAPI SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR pSecurityDescriptor, BOOL bDaclPresent,
                                      PACL pDacl, BOOL bDaclDefaulted) {
  if (!pSecurityDescriptor) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A self-relative block has 32-bit offsets where the absolute structure has pointers, so storing
  // a pointer there would corrupt it.
  if (IsSelfRelative(pSecurityDescriptor)) {
    SetLastError(ERROR_INVALID_SECURITY_DESCR);
    return FALSE;
  }
  auto* sd = static_cast<SECURITY_DESCRIPTOR*>(pSecurityDescriptor);
  // Both flags are cleared first, so a defaulted flag from an earlier call cannot survive this
  // one.
  sd->Control &= ~(SE_DACL_PRESENT | SE_DACL_DEFAULTED);
  if (bDaclPresent) {
    sd->Control |= SE_DACL_PRESENT;
    // The pointer is stored and the list is not copied: the caller must keep the ACL alive as long
    // as the descriptor. Null is accepted here and makes a null DACL, which grants everyone
    // access, unlike an empty list, which grants none.
    sd->Dacl = pDacl;
    if (bDaclDefaulted) sd->Control |= SE_DACL_DEFAULTED;
  } else {
    sd->Dacl = nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR pSecurityDescriptor,
                                      LPBOOL lpbDaclPresent, PACL* pDacl, LPBOOL lpbDaclDefaulted) {
  if (!pSecurityDescriptor || !lpbDaclPresent || !pDacl || !lpbDaclDefaulted) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The list handed out still belongs to the descriptor. With no DACL present the caller gets
  // null, so the present flag has to be looked at to tell this from a null DACL.
  const Parts parts = PartsOf(pSecurityDescriptor);
  *lpbDaclPresent = (parts.control & SE_DACL_PRESENT) ? TRUE : FALSE;
  *pDacl = *lpbDaclPresent ? parts.dacl : nullptr;
  *lpbDaclDefaulted = (parts.control & SE_DACL_DEFAULTED) ? TRUE : FALSE;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI SetSecurityDescriptorOwner(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID pOwner,
                                       BOOL bOwnerDefaulted) {
  if (!pSecurityDescriptor || IsSelfRelative(pSecurityDescriptor)) {
    SetLastError(ERROR_INVALID_SECURITY_DESCR);
    return FALSE;
  }
  auto* sd = static_cast<SECURITY_DESCRIPTOR*>(pSecurityDescriptor);
  // Kept by pointer like the DACL, so the SID must outlive the descriptor. Null removes the owner.
  sd->Owner = pOwner;
  sd->Control &= ~0x0001;  // SE_OWNER_DEFAULTED
  if (bOwnerDefaulted) sd->Control |= 0x0001;
  return TRUE;
}

BOOL WINAPI GetSecurityDescriptorOwner(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID* pOwner,
                                       LPBOOL lpbOwnerDefaulted) {
  if (!pSecurityDescriptor || !pOwner || !lpbOwnerDefaulted) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const Parts parts = PartsOf(pSecurityDescriptor);
  *pOwner = parts.owner;
  *lpbOwnerDefaulted = (parts.control & 0x0001) ? TRUE : FALSE;
  return TRUE;
}

BOOL WINAPI GetSecurityDescriptorControl(PSECURITY_DESCRIPTOR pSecurityDescriptor,
                                         SECURITY_DESCRIPTOR_CONTROL* pControl,
                                         LPDWORD lpdwRevision) {
  if (!pSecurityDescriptor || !pControl || !lpdwRevision) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pControl = PartsOf(pSecurityDescriptor).control;
  *lpdwRevision = static_cast<BYTE*>(pSecurityDescriptor)[0];
  return TRUE;
}

}  // extern "C"

namespace platform::registry {

// Success has three meanings: present false (no DACL), present true with null_dacl (no
// restriction), or present true with the parsed entries. Present is already true when
// ERROR_INVALID_ACL is returned, so callers must check the result first.
DWORD DaclOfDescriptor(PSECURITY_DESCRIPTOR descriptor, bool* present, Dacl* dacl) {
  *present = false;
  *dacl = Dacl{};
  if (!descriptor || static_cast<BYTE*>(descriptor)[0] != SECURITY_DESCRIPTOR_REVISION)
    return ERROR_INVALID_SECURITY_DESCR;
  const Parts parts = PartsOf(descriptor);
  if (!(parts.control & SE_DACL_PRESENT)) return ERROR_SUCCESS;
  *present = true;
  if (!parts.dacl) {
    dacl->null_dacl = true;
    return ERROR_SUCCESS;
  }
  if (!ParseAcl(parts.dacl, &dacl->entries)) return ERROR_INVALID_ACL;
  return ERROR_SUCCESS;
}

// Gives a 20-byte header followed directly by the ACL, without owner, group or SACL. A null DACL
// keeps SE_DACL_PRESENT but leaves the offset 0, which PartsOf reads back as a null pointer.
std::string BuildSelfRelativeDescriptor(const Dacl& dacl) {
  SECURITY_DESCRIPTOR_RELATIVE rel{};
  rel.Revision = SECURITY_DESCRIPTOR_REVISION;
  rel.Control = SE_SELF_RELATIVE | SE_DACL_PRESENT;
  std::string acl;
  if (!dacl.null_dacl) {
    acl = BuildAcl(dacl.entries);
    // The ACL is appended right after the header, so its offset is the header's size.
    rel.Dacl = sizeof rel;
  }
  std::string out(sizeof rel, '\0');
  std::memcpy(out.data(), &rel, sizeof rel);
  return out + acl;
}

std::string EncodeDacl(const Dacl& dacl) {
  return dacl.null_dacl ? "" : BuildAcl(dacl.entries);
}

// The reverse of EncodeDacl: no bytes at all stand for a null DACL, while a DACL without entries
// is stored as an ACL with a header.
bool DecodeDacl(const std::string& stored, Dacl* dacl) {
  *dacl = Dacl{};
  if (stored.empty()) {
    dacl->null_dacl = true;
    return true;
  }
  // Anything shorter than the 8-byte ACL header cannot be parsed.
  if (stored.size() < sizeof(ACL)) return false;
  std::string aligned = stored;  // ParseAcl reads fields in place
  return ParseAcl(reinterpret_cast<const ACL*>(aligned.data()), &dacl->entries);
}

}  // namespace platform::registry
