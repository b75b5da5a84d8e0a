// SIDs, access lists and descriptors in the Windows layout, and SetEntriesInAclA.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aclapi.h"
#include "platform/testing/test_machine.h"
#include "sddl.h"

namespace {

// The conversion allocates the text, and the caller has to release it with LocalFree, so it is
// copied into a string first. If the conversion fails, text stays null and the result is empty.
std::string StringOf(PSID sid) {
  LPSTR text = nullptr;
  EXPECT_TRUE(ConvertSidToStringSidA(sid, &text));
  std::string out = text ? text : "";
  LocalFree(text);
  return out;
}

TEST(Sids, LayoutAndComparison) {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  // The count 2 says how many of the eight subauthority arguments are used; the zeros after them
  // only fill the parameter list.
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                       0, 0, 0, 0, 0, 0, &admins));
  EXPECT_TRUE(IsValidSid(admins));
  // A SID takes 8 bytes plus 4 for each subauthority, so two of them give 16.
  EXPECT_EQ(GetLengthSid(admins), 16u);
  // Revision 1, count 2, then the authority 5 as six bytes with the highest first. The
  // subauthorities are little-endian: 32 is 20 00 00 00, and 544 is 0x220, stored as 20 02 00 00.
  const BYTE expected[16] = {1, 2, 0, 0, 0, 0, 0, 5, 0x20, 0, 0, 0, 0x20, 2, 0, 0};
  EXPECT_EQ(std::memcmp(admins, expected, sizeof expected), 0);
  EXPECT_EQ(StringOf(admins), "S-1-5-32-544");
  EXPECT_EQ(*GetSidSubAuthorityCount(admins), 2);
  EXPECT_EQ(*GetSidSubAuthority(admins, 1), 544u);

  PSID parsed = nullptr;
  ASSERT_TRUE(ConvertStringSidToSidA("S-1-5-32-544", &parsed));
  EXPECT_TRUE(EqualSid(admins, parsed));
  PSID alias = nullptr;
  // "BA" is the SDDL abbreviation for the built-in Administrators group, so it has to give the
  // same SID as the full text.
  ASSERT_TRUE(ConvertStringSidToSidA("BA", &alias));
  EXPECT_TRUE(EqualSid(alias, parsed));

  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(
      AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  EXPECT_EQ(GetLengthSid(everyone), 12u);
  EXPECT_EQ(StringOf(everyone), "S-1-1-0");
  EXPECT_FALSE(EqualSid(everyone, admins));

  BYTE small[8];
  // Eight bytes would hold only the fixed part of the SID, which needs 16, so the copy is refused.
  EXPECT_FALSE(CopySid(sizeof small, small, admins));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  BYTE copy[SECURITY_MAX_SID_SIZE];
  ASSERT_TRUE(CopySid(sizeof copy, copy, admins));
  EXPECT_TRUE(EqualSid(copy, admins));

  PSID too_many = nullptr;
  // The function takes at most eight subauthorities, so a count of 9 is an invalid parameter.
  EXPECT_FALSE(AllocateAndInitializeSid(&nt, 9, 0, 0, 0, 0, 0, 0, 0, 0, &too_many));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(ConvertStringSidToSidA("S-1-x", &too_many));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_SID));

  PSID user = nullptr;
  ASSERT_TRUE(ConvertStringSidToSidA("S-1-5-21-1004336348-1177238915-682003330-1003", &user));
  // There are five subauthorities, from 21 to 1003, so the length is 8 + 5 * 4 = 28.
  EXPECT_EQ(GetLengthSid(user), 28u);
  EXPECT_EQ(StringOf(user), "S-1-5-21-1004336348-1177238915-682003330-1003");

  // FreeSid returns null and belongs to AllocateAndInitializeSid. The SIDs parsed from text are
  // released with LocalFree instead.
  EXPECT_EQ(FreeSid(admins), nullptr);
  FreeSid(everyone);
  LocalFree(parsed);
  LocalFree(alias);
  LocalFree(user);
}

TEST(Acls, BuiltByHandAndWalkedByIndex) {
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, 0, 0, 0, 0, 0, 0, 0, 0, &everyone));
  BYTE buffer[64];
  auto* acl = reinterpret_cast<PACL>(buffer);
  // The declared size is 48: an 8 byte ACL header and two entries, each of 8 bytes for header and
  // mask plus the 12 byte SID. The buffer has 64 bytes, but the declared size is the limit, so the
  // third entry fails.
  ASSERT_TRUE(InitializeAcl(acl, sizeof(ACL) + 2 * (8 + 12), ACL_REVISION));
  ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, 0x20019, everyone));
  ASSERT_TRUE(AddAccessDeniedAce(acl, ACL_REVISION, 0x2, everyone));
  EXPECT_FALSE(AddAccessAllowedAce(acl, ACL_REVISION, 1, everyone));  // no room left
  EXPECT_TRUE(IsValidAcl(acl));
  EXPECT_EQ(acl->AceCount, 2);
  void* ace = nullptr;
  // Entries added this way keep the order of the calls, so index 1 is the denied one. Indexes
  // start at 0, which makes 2 the first one out of range.
  ASSERT_TRUE(GetAce(acl, 1, &ace));
  auto* denied = static_cast<ACCESS_DENIED_ACE*>(ace);
  EXPECT_EQ(denied->Header.AceType, ACCESS_DENIED_ACE_TYPE);
  EXPECT_EQ(denied->Header.AceSize, 20);
  EXPECT_EQ(denied->Mask, 2u);
  // SidStart is only the first DWORD of a SID stored in place, so its address serves as the SID
  // pointer.
  EXPECT_TRUE(EqualSid(&denied->SidStart, everyone));
  EXPECT_FALSE(GetAce(acl, 2, &ace));
  FreeSid(everyone);
}

TEST(Acls, SetEntriesInAclGrantsSetsAndRevokes) {
  platform::testing::TestMachine machine;
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, 0, 0, 0, 0, 0, 0, 0, 0, &everyone));
  EXPLICIT_ACCESS_A ea{};
  ea.grfAccessPermissions = 0xF003F;
  ea.grfAccessMode = SET_ACCESS;
  ea.grfInheritance = NO_INHERITANCE;
  ea.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  ea.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  // With TRUSTEE_IS_SID this field carries the SID pointer itself, despite its string type.
  ea.Trustee.ptstrName = static_cast<LPSTR>(everyone);
  PACL acl = nullptr;
  // With no old list, a new one is allocated that holds just this entry. The caller frees it with
  // LocalFree.
  ASSERT_EQ(SetEntriesInAclA(1, &ea, nullptr, &acl), ERROR_SUCCESS);
  ASSERT_NE(acl, nullptr);
  EXPECT_EQ(acl->AceCount, 1);
  EXPECT_EQ(acl->AclSize, sizeof(ACL) + 8 + 12);
  void* ace = nullptr;
  ASSERT_TRUE(GetAce(acl, 0, &ace));
  EXPECT_EQ(static_cast<ACCESS_ALLOWED_ACE*>(ace)->Mask, 0xF003Fu);
  EXPECT_EQ(static_cast<ACCESS_ALLOWED_ACE*>(ace)->Header.AceFlags, 0);

  // A name trustee, a deny entry (which goes first) and a revoke.
  EXPLICIT_ACCESS_A more[2] = {};
  more[0].grfAccessPermissions = 0x2;
  more[0].grfAccessMode = DENY_ACCESS;
  more[0].Trustee.TrusteeForm = TRUSTEE_IS_NAME;
  more[0].Trustee.ptstrName = const_cast<LPSTR>("Users");
  more[1].grfAccessMode = GRANT_ACCESS;
  more[1].grfAccessPermissions = 1;
  more[1].grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
  more[1].Trustee.TrusteeForm = TRUSTEE_IS_NAME;
  more[1].Trustee.ptstrName = const_cast<LPSTR>("CURRENT_USER");
  PACL merged = nullptr;
  // The old list's one entry and the two new ones make three. Only the grant to CURRENT_USER has
  // inheritance flags, so finding them at index 2 shows that it comes last.
  ASSERT_EQ(SetEntriesInAclA(2, more, acl, &merged), ERROR_SUCCESS);
  ASSERT_EQ(merged->AceCount, 3);
  ASSERT_TRUE(GetAce(merged, 0, &ace));
  EXPECT_EQ(static_cast<ACE_HEADER*>(ace)->AceType, ACCESS_DENIED_ACE_TYPE);
  ASSERT_TRUE(GetAce(merged, 2, &ace));
  EXPECT_EQ(static_cast<ACE_HEADER*>(ace)->AceFlags, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);

  EXPLICIT_ACCESS_A revoke{};
  revoke.grfAccessMode = REVOKE_ACCESS;
  revoke.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  revoke.Trustee.ptstrName = static_cast<LPSTR>(everyone);
  PACL revoked = nullptr;
  // A revoke adds nothing and needs no permissions. It drops the entry for Everyone, leaving 2 of
  // the 3.
  ASSERT_EQ(SetEntriesInAclA(1, &revoke, merged, &revoked), ERROR_SUCCESS);
  EXPECT_EQ(revoked->AceCount, 2);

  EXPLICIT_ACCESS_A unknown{};
  unknown.grfAccessMode = GRANT_ACCESS;
  unknown.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
  unknown.Trustee.ptstrName = const_cast<LPSTR>("Nobody Here");
  PACL none = nullptr;
  // A name that matches no account fails the whole call.
  EXPECT_EQ(SetEntriesInAclA(1, &unknown, nullptr, &none), static_cast<DWORD>(ERROR_NONE_MAPPED));
  // Each call above produced a separate list and left the old one in place, so all three have to
  // be freed.
  EXPECT_EQ(LocalFree(acl), nullptr);
  LocalFree(merged);
  LocalFree(revoked);
  FreeSid(everyone);
}

TEST(Descriptors, AbsoluteDescriptorCarriesTheDacl) {
  SECURITY_DESCRIPTOR sd;
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  // Only the defined revision is accepted. The refused call must leave sd usable, as the checks
  // below go on with it.
  EXPECT_FALSE(InitializeSecurityDescriptor(&sd, 2));
  // The outputs start with values opposite to the expected ones, so a call that wrote nothing
  // would be noticed.
  BOOL present = TRUE, defaulted = TRUE;
  PACL dacl = reinterpret_cast<PACL>(1);
  ASSERT_TRUE(GetSecurityDescriptorDacl(&sd, &present, &dacl, &defaulted));
  EXPECT_FALSE(present);
  ACL acl;
  // Room for the header alone is enough for a valid list without entries.
  ASSERT_TRUE(InitializeAcl(&acl, sizeof acl, ACL_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, &acl, FALSE));
  ASSERT_TRUE(GetSecurityDescriptorDacl(&sd, &present, &dacl, &defaulted));
  EXPECT_TRUE(present);
  EXPECT_FALSE(defaulted);
  // An absolute descriptor holds a pointer to the caller's list rather than a copy, so acl has to
  // live as long as sd is used.
  EXPECT_EQ(dacl, &acl);
  EXPECT_EQ(sd.Control & SE_DACL_PRESENT, SE_DACL_PRESENT);
  EXPECT_TRUE(IsValidSecurityDescriptor(&sd));
}

}  // namespace
