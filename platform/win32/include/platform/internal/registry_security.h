// Access lists as the registry keeps and checks them: a key's DACL is stored as the bytes of a
// Windows ACL, read into entries to be checked against the machine's user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "securitybaseapi.h"

namespace platform::registry {

struct AceEntry {
  BYTE type = ACCESS_ALLOWED_ACE_TYPE;
  BYTE flags = 0;
  ACCESS_MASK mask = 0;
  std::string sid;  // the SID's bytes
};

// A discretionary access list: absent (a "null DACL", which grants everyone everything) or
// a list of entries.
struct Dacl {
  bool null_dacl = false;
  std::vector<AceEntry> entries;
};

// The SID bytes of a string SID ("S-1-1-0"); empty when it does not parse.
std::string SidBytes(const std::string& string_sid);
std::string SidBytes(PSID sid);

// Reads an ACL's entries; false when the list is malformed.
[[nodiscard]] bool ParseAcl(const ACL* acl, std::vector<AceEntry>* entries);
// The bytes of an ACL (revision 2) holding `entries`.
std::string BuildAcl(const std::vector<AceEntry>& entries);

// The DACL of a security descriptor in absolute or self-relative form. Returns 0,
// ERROR_INVALID_SECURITY_DESCR or ERROR_INVALID_ACL; `present` is false when the descriptor
// carries no DACL at all.
[[nodiscard]] DWORD DaclOfDescriptor(PSECURITY_DESCRIPTOR descriptor, bool* present, Dacl* dacl);
// A self-relative descriptor that holds only `dacl`.
std::string BuildSelfRelativeDescriptor(const Dacl& dacl);

// Storage form of a DACL in the database: empty blob for a null DACL, else the ACL bytes.
std::string EncodeDacl(const Dacl& dacl);
[[nodiscard]] bool DecodeDacl(const std::string& stored, Dacl* dacl);

// Maps generic rights onto key rights.
ACCESS_MASK MapGenericKeyRights(ACCESS_MASK mask);
// The rights that `dacl` grants the machine's user (and the groups the user belongs to).
ACCESS_MASK GrantedRights(const Dacl& dacl);
// The SIDs the machine's user acts as: the user, Everyone, Interactive, Authenticated Users,
// Users, and Administrators when the user is one with an elevated token.
std::vector<std::string> UserSids();

}  // namespace platform::registry
