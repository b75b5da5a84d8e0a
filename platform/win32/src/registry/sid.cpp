// Security identifiers in the Windows layout: revision, count, a six-byte authority and the
// sub-authorities, 8 + 4 * count bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/text.h"
#include "securitybaseapi.h"

namespace {

// The two-letter names of the well-known SIDs that the string form accepts.
struct WellKnownName {
  const char* name;
  const char* sid;
};
constexpr WellKnownName kWellKnown[] = {
    {"WD", "S-1-1-0"},      {"CO", "S-1-3-0"},      {"CG", "S-1-3-1"},      {"NU", "S-1-5-2"},
    {"IU", "S-1-5-4"},      {"SU", "S-1-5-6"},      {"AN", "S-1-5-7"},      {"AU", "S-1-5-11"},
    {"SY", "S-1-5-18"},     {"LS", "S-1-5-19"},     {"NS", "S-1-5-20"},     {"BA", "S-1-5-32-544"},
    {"BU", "S-1-5-32-545"}, {"BG", "S-1-5-32-546"}, {"PU", "S-1-5-32-547"},
};

SID* AsSid(PSID p) {
  return static_cast<SID*>(p);
}
// The sub-authorities follow the one-byte revision, the one-byte count and the six-byte authority,
// so the first is at offset 8 and the third at offset 16.
DWORD* SubAuthorities(PSID p) {
  return reinterpret_cast<DWORD*>(static_cast<BYTE*>(p) + 8);
}

// Reads a decimal or 0x-prefixed number at *pos and moves *pos to the first character after it:
// for "5-32" from 0 it gives 5 and leaves *pos at 1, on the dash. On failure neither output is
// changed. *pos may equal the text's length but not pass it, or compare throws.
bool ParseNumber(const std::string& text, size_t* pos, unsigned long long* out) {
  size_t start = *pos;
  int base = 10;
  if (text.compare(start, 2, "0x") == 0 || text.compare(start, 2, "0X") == 0) {
    base = 16;
    start += 2;
  }
  size_t end = start;
  unsigned long long value = 0;
  while (end < text.size()) {
    const char c = text[end];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    value = value * base + digit;
    // The limit is 48 bits, the width of an authority. Testing after each digit also keeps the
    // arithmetic from wrapping, since a value within the limit times 16 plus 15 still fits in 64
    // bits.
    if (value > 0xFFFFFFFFFFFFull) return false;
    ++end;
  }
  // Rejects a number without digits, such as the end of "S-1-" or a bare "0x".
  if (end == start) return false;
  *out = value;
  *pos = end;
  return true;
}

}  // namespace

extern "C" {

// The SID comes from LocalAlloc and belongs to the caller, who releases it with FreeSid.
// Sub-authority arguments at or past the count are ignored.
BOOL WINAPI AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY pIdentifierAuthority,
                                     BYTE nSubAuthorityCount, DWORD nSubAuthority0,
                                     DWORD nSubAuthority1, DWORD nSubAuthority2,
                                     DWORD nSubAuthority3, DWORD nSubAuthority4,
                                     DWORD nSubAuthority5, DWORD nSubAuthority6,
                                     DWORD nSubAuthority7, PSID* pSid) {
  // An injected fault returns before anything is allocated or *pSid is written.
  if (platform::TakeFault("AllocateAndInitializeSid")) return FALSE;
  if (!pIdentifierAuthority || !pSid || nSubAuthorityCount > 8) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  PSID sid = LocalAlloc(LPTR, GetSidLengthRequired(nSubAuthorityCount));
  if (!sid) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  // This fills only the eight-byte header; the sub-authorities have to be copied in separately.
  InitializeSid(sid, pIdentifierAuthority, nSubAuthorityCount);
  const DWORD subs[8] = {nSubAuthority0, nSubAuthority1, nSubAuthority2, nSubAuthority3,
                         nSubAuthority4, nSubAuthority5, nSubAuthority6, nSubAuthority7};
  std::memcpy(SubAuthorities(sid), subs, 4u * nSubAuthorityCount);
  *pSid = sid;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

PVOID WINAPI FreeSid(PSID pSid) {
  if (pSid) LocalFree(pSid);
  return nullptr;
}

// For example, a count of 5 needs 28 bytes and a count of 0 just the 8 of the header.
DWORD WINAPI GetSidLengthRequired(UCHAR nSubAuthorityCount) {
  return 8u + 4u * nSubAuthorityCount;
}

// The sub-authorities are left as they were, so the caller fills them in, and the buffer must have
// room for the count given here.
BOOL WINAPI InitializeSid(PSID Sid, PSID_IDENTIFIER_AUTHORITY pIdentifierAuthority,
                          BYTE nSubAuthorityCount) {
  if (!Sid || !pIdentifierAuthority || nSubAuthorityCount > SID_MAX_SUB_AUTHORITIES) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  SID* sid = AsSid(Sid);
  sid->Revision = SID_REVISION;
  sid->SubAuthorityCount = nSubAuthorityCount;
  sid->IdentifierAuthority = *pIdentifierAuthority;
  return TRUE;
}

// Only the revision and the count are examined. The count's limit bounds the length that
// GetLengthSid computes and that the comparing and copying functions then read.
BOOL WINAPI IsValidSid(PSID pSid) {
  if (!pSid) return FALSE;
  const SID* sid = AsSid(pSid);
  return sid->Revision == SID_REVISION && sid->SubAuthorityCount <= SID_MAX_SUB_AUTHORITIES;
}

DWORD WINAPI GetLengthSid(PSID pSid) {
  if (!IsValidSid(pSid)) {
    SetLastError(ERROR_INVALID_SID);
    return 0;
  }
  return GetSidLengthRequired(AsSid(pSid)->SubAuthorityCount);
}

BOOL WINAPI EqualSid(PSID pSid1, PSID pSid2) {
  if (!IsValidSid(pSid1) || !IsValidSid(pSid2)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  // Clearing the last error lets a caller tell FALSE for two different SIDs from FALSE for an
  // invalid one.
  SetLastError(ERROR_SUCCESS);
  const DWORD length = GetLengthSid(pSid1);
  // The lengths are compared first so that memcmp never reads past the shorter SID.
  return length == GetLengthSid(pSid2) && std::memcmp(pSid1, pSid2, length) == 0;
}

// Compares everything but the last sub-authority: S-1-5-32-544 and S-1-5-32-545 have equal
// prefixes, because only the authority 5 and the 32 are looked at.
BOOL WINAPI EqualPrefixSid(PSID pSid1, PSID pSid2) {
  if (!IsValidSid(pSid1) || !IsValidSid(pSid2)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);
  const SID* a = AsSid(pSid1);
  const SID* b = AsSid(pSid2);
  // A count of 0 has no last sub-authority to leave out, and count - 1 below would turn into a
  // huge unsigned length.
  if (a->SubAuthorityCount != b->SubAuthorityCount || a->SubAuthorityCount == 0) return FALSE;
  if (std::memcmp(&a->IdentifierAuthority, &b->IdentifierAuthority, 6) != 0) return FALSE;
  return std::memcmp(SubAuthorities(pSid1), SubAuthorities(pSid2),
                     4u * (a->SubAuthorityCount - 1)) == 0;
}

BOOL WINAPI CopySid(DWORD nDestinationSidLength, PSID pDestinationSid, PSID pSourceSid) {
  if (!IsValidSid(pSourceSid)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  const DWORD length = GetLengthSid(pSourceSid);
  if (nDestinationSidLength < length || !pDestinationSid) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // memmove allows the two buffers to overlap.
  std::memmove(pDestinationSid, pSourceSid, length);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

PSID_IDENTIFIER_AUTHORITY WINAPI GetSidIdentifierAuthority(PSID pSid) {
  SetLastError(ERROR_SUCCESS);
  return &AsSid(pSid)->IdentifierAuthority;
}

// The pointer leads into the SID itself, so a write through it changes the SID. The caller keeps
// the index below the SID's count.
PDWORD WINAPI GetSidSubAuthority(PSID pSid, DWORD nSubAuthority) {
  SetLastError(ERROR_SUCCESS);
  return SubAuthorities(pSid) + nSubAuthority;
}

PUCHAR WINAPI GetSidSubAuthorityCount(PSID pSid) {
  SetLastError(ERROR_SUCCESS);
  return &AsSid(pSid)->SubAuthorityCount;
}

// The text is always numeric, never a two-letter name, and is allocated with LocalAlloc for the
// caller to release.
BOOL WINAPI ConvertSidToStringSidA(PSID Sid, LPSTR* StringSid) {
  if (!StringSid) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!IsValidSid(Sid)) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  const SID* sid = AsSid(Sid);
  const BYTE* a = sid->IdentifierAuthority.Value;
  std::string text = "S-" + std::to_string(sid->Revision) + "-";
  // An authority that fits in 32 bits is written in decimal, so the bytes 0,0,0,0,0,5 become "5".
  // A larger one is written as all six bytes in hex: 0,1,0,0,0,0 becomes "0x000100000000", 14
  // characters that fit in hex with the terminator.
  if (a[0] == 0 && a[1] == 0) {
    const DWORD value = (DWORD{a[2]} << 24) | (DWORD{a[3]} << 16) | (DWORD{a[4]} << 8) | a[5];
    text += std::to_string(value);
  } else {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%02X%02X%02X%02X%02X%02X", a[0], a[1], a[2], a[3], a[4],
                  a[5]);
    text += hex;
  }
  for (BYTE i = 0; i < sid->SubAuthorityCount; ++i)
    text += "-" + std::to_string(SubAuthorities(Sid)[i]);
  auto* out = static_cast<LPSTR>(LocalAlloc(LPTR, text.size() + 1));
  if (!out) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  *StringSid = out;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WINAPI ConvertStringSidToSidA(LPCSTR StringSid, PSID* Sid) {
  if (!StringSid || !Sid) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string text = StringSid;
  // A name must be the whole string. It is replaced by its numeric form, which then goes through
  // the same parsing as any other text.
  for (const auto& known : kWellKnown) {
    if (platform::EqualNoCase(text, known.name)) {
      text = known.sid;
      break;
    }
  }
  auto invalid = [] {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  };
  if (text.size() < 2 || (text[0] != 'S' && text[0] != 's') || text[1] != '-') return invalid();
  size_t pos = 2;
  unsigned long long revision = 0, authority = 0;
  if (!ParseNumber(text, &pos, &revision) || revision != SID_REVISION) return invalid();
  if (pos >= text.size() || text[pos] != '-') return invalid();
  ++pos;
  if (!ParseNumber(text, &pos, &authority)) return invalid();
  DWORD subs[SID_MAX_SUB_AUTHORITIES];
  BYTE count = 0;
  // Each turn takes one dash and one number. The text may end right after the authority, which
  // gives a SID without sub-authorities, but a trailing dash fails for want of digits. The count
  // is tested before the store so that subs is never overrun.
  while (pos < text.size()) {
    unsigned long long sub = 0;
    if (text[pos] != '-' || count == SID_MAX_SUB_AUTHORITIES) return invalid();
    ++pos;
    // ParseNumber accepts up to 48 bits, so 4294967296 has to be refused here rather than be cut
    // to 0.
    if (!ParseNumber(text, &pos, &sub) || sub > 0xFFFFFFFFull) return invalid();
    subs[count++] = static_cast<DWORD>(sub);
  }
  SID_IDENTIFIER_AUTHORITY ia;
  // The authority is stored with its highest byte first: 5 ends up in Value[5].
  for (int i = 0; i < 6; ++i) ia.Value[i] = static_cast<BYTE>(authority >> (8 * (5 - i)));
  // Allocating after all parsing means that no rejected string leaves memory to release.
  PSID sid = LocalAlloc(LPTR, GetSidLengthRequired(count));
  if (!sid) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  InitializeSid(sid, &ia, count);
  std::memcpy(SubAuthorities(sid), subs, 4u * count);
  *Sid = sid;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

}  // extern "C"
