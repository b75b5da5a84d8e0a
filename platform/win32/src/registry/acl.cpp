// Access lists in the Windows layout: an 8-byte header followed by the entries, each a header,
// a mask and the trustee's SID.
#include <cstring>

#include "platform/internal/registry_security.h"
#include "securitybaseapi.h"

namespace {

// Lets a caller of AddAce tell a sound list that is merely full from a malformed one, which gets
// ERROR_INVALID_ACL.
constexpr DWORD kAllottedSpaceExceeded = 1344;  // ERROR_ALLOTTED_SPACE_EXCEEDED

// Where the entries of a valid list end; 0 when the list is malformed.
DWORD UsedBytes(const ACL* acl) {
  DWORD offset = sizeof(ACL);
  const auto* bytes = reinterpret_cast<const BYTE*>(acl);
  for (WORD i = 0; i < acl->AceCount; ++i) {
    if (offset + sizeof(ACE_HEADER) > acl->AclSize) return 0;
    ACE_HEADER header;
    std::memcpy(&header, bytes + offset, sizeof header);
    // An AceSize below 4 could leave the walk standing on the same entry, and one that runs past
    // AclSize would send the next read outside the list.
    if (header.AceSize < sizeof(ACE_HEADER) || offset + header.AceSize > acl->AclSize) return 0;
    offset += header.AceSize;
  }
  return offset;
}

// Appends one entry behind the last one; the four exported Add calls differ only in the type and
// flags they pass. The order of entries is the order of the calls, and GrantedRights depends on
// it: a right that is already allowed is not taken away by a later deny.
BOOL AddAce(PACL acl, DWORD revision, BYTE type, DWORD flags, DWORD mask, PSID sid) {
  if (!acl || !IsValidAcl(acl) || revision < ACL_REVISION) {
    SetLastError(ERROR_INVALID_ACL);
    return FALSE;
  }
  if (!IsValidSid(sid)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  const DWORD used = UsedBytes(acl);
  const DWORD sid_length = GetLengthSid(sid);
  // Four bytes of header, four of mask, then the SID. For S-1-1-0, whose SID takes 12 bytes, the
  // entry is 20 bytes long, so a list of 28 bytes holds exactly one.
  const DWORD ace_size = 8 + sid_length;
  if (used + ace_size > acl->AclSize) {
    SetLastError(kAllottedSpaceExceeded);
    return FALSE;
  }
  auto* at = reinterpret_cast<BYTE*>(acl) + used;
  ACE_HEADER header{type, static_cast<BYTE>(flags), static_cast<WORD>(ace_size)};
  std::memcpy(at, &header, sizeof header);
  std::memcpy(at + 4, &mask, 4);
  std::memcpy(at + 8, sid, sid_length);
  // The count goes up only after the entry is written in full, because UsedBytes and GetAce trust
  // it to say how many entries can be walked.
  ++acl->AceCount;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI InitializeAcl(PACL pAcl, DWORD nAclLength, DWORD dwAclRevision) {
  // AclSize is a 16-bit field, so a length above 0xFFFF could not be recorded.
  if (!pAcl || nAclLength < sizeof(ACL) || nAclLength > 0xFFFF ||
      (dwAclRevision != ACL_REVISION && dwAclRevision != 4)) {
    SetLastError(nAclLength < sizeof(ACL) ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  pAcl->AclRevision = static_cast<BYTE>(dwAclRevision);
  pAcl->Sbz1 = 0;
  // Rounded down to a multiple of four: a buffer of 30 bytes becomes a list of 28, and the last
  // two bytes are never used.
  pAcl->AclSize = static_cast<WORD>(nAclLength & ~3u);
  pAcl->AceCount = 0;
  pAcl->Sbz2 = 0;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// Checks the header and that the entries fit inside AclSize, but not the SIDs in them. It leaves
// the last error alone; the callers here set their own.
BOOL WINAPI IsValidAcl(PACL pAcl) {
  if (!pAcl || pAcl->AclRevision < ACL_REVISION || pAcl->AclRevision > 4 ||
      pAcl->AclSize < sizeof(ACL))
    return FALSE;
  return UsedBytes(pAcl) != 0;
}

BOOL WINAPI AddAccessAllowedAce(PACL pAcl, DWORD dwAceRevision, DWORD AccessMask, PSID pSid) {
  return AddAce(pAcl, dwAceRevision, ACCESS_ALLOWED_ACE_TYPE, 0, AccessMask, pSid);
}

BOOL WINAPI AddAccessAllowedAceEx(PACL pAcl, DWORD dwAceRevision, DWORD AceFlags, DWORD AccessMask,
                                  PSID pSid) {
  return AddAce(pAcl, dwAceRevision, ACCESS_ALLOWED_ACE_TYPE, AceFlags, AccessMask, pSid);
}

BOOL WINAPI AddAccessDeniedAce(PACL pAcl, DWORD dwAceRevision, DWORD AccessMask, PSID pSid) {
  return AddAce(pAcl, dwAceRevision, ACCESS_DENIED_ACE_TYPE, 0, AccessMask, pSid);
}

BOOL WINAPI AddAccessDeniedAceEx(PACL pAcl, DWORD dwAceRevision, DWORD AceFlags, DWORD AccessMask,
                                 PSID pSid) {
  return AddAce(pAcl, dwAceRevision, ACCESS_DENIED_ACE_TYPE, AceFlags, AccessMask, pSid);
}

// Hands back a pointer into the caller's list, not a copy, so it lives only as long as the list
// does. The entries vary in size, so reaching index n means stepping over the n entries before it.
BOOL WINAPI GetAce(PACL pAcl, DWORD dwAceIndex, LPVOID* pAce) {
  if (!pAcl || !pAce || !IsValidAcl(pAcl) || dwAceIndex >= pAcl->AceCount) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto* at = reinterpret_cast<BYTE*>(pAcl) + sizeof(ACL);
  // No bounds are checked in this loop: IsValidAcl has already walked these same sizes.
  for (DWORD i = 0; i < dwAceIndex; ++i) {
    ACE_HEADER header;
    std::memcpy(&header, at, sizeof header);
    at += header.AceSize;
  }
  *pAce = at;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI GetAclInformation(PACL pAcl, LPVOID pAclInformation, DWORD nAclInformationLength,
                              ACL_INFORMATION_CLASS dwAclInformationClass) {
  if (!pAcl || !pAclInformation || !IsValidAcl(pAcl)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (dwAclInformationClass == AclSizeInformation) {
    if (nAclInformationLength < sizeof(ACL_SIZE_INFORMATION)) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    auto* info = static_cast<ACL_SIZE_INFORMATION*>(pAclInformation);
    info->AceCount = pAcl->AceCount;
    info->AclBytesInUse = UsedBytes(pAcl);
    // Cannot wrap, since IsValidAcl has shown that the used bytes fit. A list of 64 bytes with one
    // entry of 20 has 28 in use and 36 free.
    info->AclBytesFree = pAcl->AclSize - info->AclBytesInUse;
    return TRUE;
  }
  if (dwAclInformationClass == AclRevisionInformation) {
    if (nAclInformationLength < sizeof(DWORD)) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    *static_cast<DWORD*>(pAclInformation) = pAcl->AclRevision;
    return TRUE;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

}  // extern "C"

namespace platform::registry {

// Copies the list into entries that no longer point at it. On false, the entries read before the
// bad one are still in the vector, so the caller must look at the result first.
bool ParseAcl(const ACL* acl, std::vector<AceEntry>* entries) {
  entries->clear();
  if (!acl || acl->AclSize < sizeof(ACL)) return false;
  const auto* bytes = reinterpret_cast<const BYTE*>(acl);
  DWORD offset = sizeof(ACL);
  for (WORD i = 0; i < acl->AceCount; ++i) {
    if (offset + 8 > acl->AclSize) return false;
    ACE_HEADER header;
    std::memcpy(&header, bytes + offset, sizeof header);
    if (header.AceSize < 8 || offset + header.AceSize > acl->AclSize) return false;
    AceEntry entry;
    entry.type = header.AceType;
    entry.flags = header.AceFlags;
    std::memcpy(&entry.mask, bytes + offset + 4, 4);
    if (header.AceType == ACCESS_ALLOWED_ACE_TYPE || header.AceType == ACCESS_DENIED_ACE_TYPE) {
      const DWORD sid_room = header.AceSize - 8u;
      if (sid_room < 8) return false;
      // The second byte of a SID is its number of sub-authorities, each four bytes behind a fixed
      // part of eight. S-1-5-32-544 has two, so its SID is 16 bytes; spare room behind it in the
      // entry is dropped.
      const BYTE count = bytes[offset + 9];
      const DWORD sid_length = 8u + 4u * count;
      if (sid_length > sid_room) return false;
      entry.sid.assign(reinterpret_cast<const char*>(bytes + offset + 8), sid_length);
    }
    // Entries of other types are kept with an empty SID; GrantedRights acts on allow and deny
    // entries only.
    entries->push_back(std::move(entry));
    offset += header.AceSize;
  }
  return true;
}

std::string BuildAcl(const std::vector<AceEntry>& entries) {
  // The size is added up first so that the string is allocated once and the writes below stay
  // inside it. Two entries with SIDs of 12 and 16 bytes give 8 + 20 + 24 = 52.
  DWORD size = sizeof(ACL);
  for (const auto& e : entries) size += 8 + static_cast<DWORD>(e.sid.size());
  std::string out(size, '\0');
  ACL header{ACL_REVISION, 0, static_cast<WORD>(size), static_cast<WORD>(entries.size()), 0};
  std::memcpy(out.data(), &header, sizeof header);
  size_t offset = sizeof(ACL);
  for (const auto& e : entries) {
    ACE_HEADER ace{e.type, e.flags, static_cast<WORD>(8 + e.sid.size())};
    std::memcpy(out.data() + offset, &ace, sizeof ace);
    std::memcpy(out.data() + offset + 4, &e.mask, 4);
    std::memcpy(out.data() + offset + 8, e.sid.data(), e.sid.size());
    offset += 8 + e.sid.size();
  }
  return out;
}

}  // namespace platform::registry
