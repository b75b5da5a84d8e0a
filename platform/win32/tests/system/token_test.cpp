/*
 * Reads and changes access tokens through the Windows calls and compares the results with what the
 * machine's ini text describes. The helpers do the repeated work: ProcessToken opens a handle,
 * Query fetches a block of token data in two calls, and the group and privilege helpers turn that
 * data into values that are easy to compare. A TestMachine has to exist before any token is
 * opened, because the user, groups and privileges come from it. Handles are closed by the test
 * that opened them, while the data that was read stays valid after that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winsafer.h"

namespace {

using platform::testing::TestMachine;

// An administrator who has not been elevated under UAC: the Administrators group is in the token,
// but only to deny access.
constexpr char kVistaAdminFiltered[] =
    "[Windows]\nVersion=6.0.6001\nServicePack=Service Pack 1\n"
    "[User]\nAdministrator=yes\nElevated=no\n";

// Writes a binary SID in its usual text form. Byte 0 is the revision, byte 1 the number of
// sub-authorities, bytes 2 to 7 the authority, and four-byte sub-authorities follow from byte 8.
// Revision 1, authority 5 and the sub-authorities 32 and 544 give S-1-5-32-544. The SID must be
// valid, as its length is taken from its own count byte.
std::string SidText(PSID sid) {
  const BYTE* b = static_cast<const BYTE*>(sid);
  ULONGLONG authority = 0;
  // The authority is stored with its highest byte first, unlike the sub-authorities: 0, 0, 0, 0,
  // 0, 5 becomes 5.
  for (int i = 2; i < 8; ++i) authority = (authority << 8) | b[i];
  std::string text = "S-" + std::to_string(b[0]) + "-" + std::to_string(authority);
  for (int i = 0; i < b[1]; ++i) {
    DWORD sub;
    // Copied rather than read through a DWORD pointer, since the bytes need not be aligned.
    std::memcpy(&sub, b + 8 + 4 * i, 4);
    text += "-" + std::to_string(sub);
  }
  return text;
}

// The caller closes the handle. A failure is reported but does not end the test, and nullptr is
// returned.
HANDLE ProcessToken(DWORD access = TOKEN_QUERY) {
  HANDLE token = nullptr;
  EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), access, &token));
  return token;
}

// Reads a class the way the callers do: the size first, then the data.
std::vector<BYTE> Query(HANDLE token, TOKEN_INFORMATION_CLASS what) {
  // The size call is expected to fail: with no buffer the function reports
  // ERROR_INSUFFICIENT_BUFFER and sets the size needed. The token must have been opened with
  // TOKEN_QUERY.
  DWORD needed = 0;
  SetLastError(0);
  EXPECT_FALSE(GetTokenInformation(token, what, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  std::vector<BYTE> data(needed);
  DWORD got = 0;
  EXPECT_TRUE(GetTokenInformation(token, what, data.data(), needed, &got));
  // Both calls must agree on the size, or callers that allocate what the first one reports would
  // go wrong.
  EXPECT_EQ(got, needed);
  return data;
}

std::vector<std::pair<std::string, DWORD>> GroupsOfProcess() {
  HANDLE token = ProcessToken();
  std::vector<BYTE> data = Query(token, TokenGroups);
  // The data is a copy in the caller's buffer, so the token may be closed before the groups are
  // read.
  CloseHandle(token);
  std::vector<std::pair<std::string, DWORD>> out;
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(data.data());
  for (DWORD i = 0; i < groups->GroupCount; ++i) {
    // The SID pointers lead into data, which ends with this function; that is why the SIDs are
    // returned as text.
    const BYTE* sid = static_cast<const BYTE*>(groups->Groups[i].Sid);
    // Each SID lies inside the buffer the caller gave.
    EXPECT_GE(sid, data.data());
    // A SID takes 8 bytes plus 4 for each sub-authority, so one with two of them is 16 bytes long,
    // and its end must not pass the end of the buffer.
    EXPECT_LE(sid + 8 + 4 * sid[1], data.data() + data.size());
    out.push_back({SidText(groups->Groups[i].Sid), groups->Groups[i].Attributes});
  }
  return out;
}

// An absent group gives nullopt, which keeps it apart from a group that is present with attributes
// 0.
std::optional<DWORD> AttributesOf(const std::vector<std::pair<std::string, DWORD>>& groups,
                                  const std::string& sid) {
  for (const auto& [s, attributes] : groups)
    if (s == sid) return attributes;
  return std::nullopt;
}

// What the uninstaller's administrator check does: thread token, else process token; the
// Administrators SID compared with every group, attributes not looked at.
bool IsUserAdmin() {
  HANDLE token = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
    // Only a thread without a token falls back to the process token; after any other error the
    // answer is no.
    if (GetLastError() != ERROR_NO_TOKEN) return false;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  }
  DWORD needed = 0;
  // The size query has to fail with ERROR_INSUFFICIENT_BUFFER. If it succeeds or fails in another
  // way, needed is of no use.
  if (GetTokenInformation(token, TokenGroups, nullptr, 0, &needed) ||
      GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    CloseHandle(token);
    return false;
  }
  std::vector<BYTE> data(needed);
  bool ok = GetTokenInformation(token, TokenGroups, data.data(), needed, &needed);
  CloseHandle(token);
  if (!ok) return false;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  // Builds S-1-5-32-544. AllocateAndInitializeSid takes eight sub-authorities, of which the count
  // of 2 uses the first two; FreeSid releases the result.
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, &admins))
    return false;
  bool found = false;
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(data.data());
  // Attributes play no part, so a group that is there only to deny access also counts. This is why
  // the filtered Vista administrator passes here but not in CheckTokenMembership.
  for (DWORD i = 0; i < groups->GroupCount; ++i)
    if (EqualSid(groups->Groups[i].Sid, admins)) found = true;
  FreeSid(admins);
  return found;
}

TEST(Token, SizeQueryFailsWith122AndTheNeededSize) {
  TestMachine machine;
  HANDLE token = ProcessToken();
  DWORD needed = 0;
  EXPECT_FALSE(GetTokenInformation(token, TokenGroups, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The size must go beyond the structure itself, because the SIDs lie in the same buffer behind
  // the array.
  ASSERT_GT(needed, sizeof(TOKEN_GROUPS));
  std::vector<BYTE> data(needed);
  DWORD got = 0;
  // One byte too few is refused as a whole, and got then reports the size required, not a number
  // of bytes written.
  EXPECT_FALSE(GetTokenInformation(token, TokenGroups, data.data(), needed - 1, &got));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(got, needed);
  EXPECT_TRUE(GetTokenInformation(token, TokenGroups, data.data(), needed, &got));
  EXPECT_TRUE(CloseHandle(token));
}

TEST(Token, AdministratorGroupsAsWindowsListsThem) {
  TestMachine machine;
  auto groups = GroupsOfProcess();
  // 0xF is mandatory (1), enabled by default (2), enabled (4) and owner (8). The other groups have
  // 7, the same without owner.
  EXPECT_EQ(AttributesOf(groups, "S-1-5-32-544"), 0xFu);
  EXPECT_EQ(AttributesOf(groups, "S-1-1-0"), 7u);
  EXPECT_EQ(AttributesOf(groups, "S-1-5-32-545"), 7u);
  EXPECT_EQ(AttributesOf(groups, "S-1-5-4"), 7u);
  EXPECT_EQ(AttributesOf(groups, "S-1-5-11"), 7u);
  EXPECT_EQ(AttributesOf(groups, "S-1-2-0"), 7u);
  // The user's own "None" group of the computer's domain.
  EXPECT_EQ(AttributesOf(groups, "S-1-5-21-1004336348-1177238915-682003330-513"), 7u);
  EXPECT_TRUE(IsUserAdmin());
}

// One machine and the three answers expected from it. The two ways to ask for an administrator
// disagree only for a filtered Vista token, where the group is listed but not active.
struct AdminCase {
  const char* name;
  const char* ini;
  std::optional<DWORD> administrators;  // its attributes, or absent
  bool is_user_admin;
  bool member;  // CheckTokenMembership
};

class AdministratorsGroup : public ::testing::TestWithParam<AdminCase> {};

// Runs once for each AdminCase and asks in three ways: the group's attributes, the uninstaller's
// own check and CheckTokenMembership.
TEST_P(AdministratorsGroup, FollowsMachineIni) {
  const AdminCase& c = GetParam();
  TestMachine machine(c.ini);
  EXPECT_EQ(AttributesOf(GroupsOfProcess(), "S-1-5-32-544"), c.administrators);
  EXPECT_EQ(IsUserAdmin(), c.is_user_admin);

  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID admins = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                       0, 0, 0, 0, 0, 0, &admins));
  // Starts as TRUE, so a FALSE afterwards must have been written by the call.
  BOOL member = TRUE;
  // A null token stands for the caller's own. Unlike IsUserAdmin, this call respects the
  // attributes: a group marked 0x10, deny only, is no membership.
  ASSERT_TRUE(CheckTokenMembership(nullptr, admins, &member));
  EXPECT_EQ(member != FALSE, c.member);
  FreeSid(admins);
}

// The function at the end names each run after its case, so a failure shows as XpUser instead of
// an index. GoogleTest requires these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Machines, AdministratorsGroup,
    ::testing::Values(
        AdminCase{"XpAdministrator", "[User]\nAdministrator=yes\n", 0xFu, true, true},
        AdminCase{"XpUser", "[User]\nAdministrator=no\n", std::nullopt, false, false},
        // XP has no UAC: an administrator is always one in full.
        AdminCase{"XpAdministratorNotElevated", "[User]\nAdministrator=yes\nElevated=no\n", 0xFu,
                  true, true},
        AdminCase{"VistaElevated",
                  "[Windows]\nVersion=6.0.6001\n[User]\nAdministrator=yes\nElevated=yes\n", 0xFu,
                  true, true},
        AdminCase{"VistaFiltered", kVistaAdminFiltered, 0x10u, true, false},
        AdminCase{"VistaUser", "[Windows]\nVersion=6.0.6001\n[User]\nAdministrator=no\n",
                  std::nullopt, false, false}),
    [](const ::testing::TestParamInfo<AdminCase>& info) { return std::string(info.param.name); });

TEST(Token, UserIsTheMachinesSid) {
  TestMachine machine("[User]\nName=Margit\nSID=S-1-5-21-11-22-33-1005\n");
  HANDLE token = ProcessToken();
  std::vector<BYTE> data = Query(token, TokenUser);
  const auto* user = reinterpret_cast<const TOKEN_USER*>(data.data());
  EXPECT_EQ(SidText(user->User.Sid), "S-1-5-21-11-22-33-1005");
  // The account's primary group shares the domain part of the user's SID: the final 1005 is
  // replaced by 513.
  EXPECT_EQ(AttributesOf(GroupsOfProcess(), "S-1-5-21-11-22-33-513"), 7u);
  CloseHandle(token);
}

TEST(Token, DamagedSidInMachineIniGivesALocalAccount) {
  // Broken in two ways: x is not a number and 99999999999 does not fit in the 32 bits of a
  // sub-authority.
  TestMachine machine("[User]\nSID=S-1-5-21-x-99999999999\n");
  HANDLE token = ProcessToken();
  std::vector<BYTE> data = Query(token, TokenUser);
  const auto* user = reinterpret_cast<const TOKEN_USER*>(data.data());
  // rfind with position 0 tests for a prefix. Only the beginning of a local account's SID is fixed
  // here; the rest is left open.
  EXPECT_EQ(SidText(user->User.Sid).rfind("S-1-5-21-", 0), 0u);
  CloseHandle(token);
}

TEST(Token, ThreadWithoutImpersonationHasNoToken) {
  TestMachine machine;
  // Not null at first, so the check below proves that the failed call cleared it.
  HANDLE token = reinterpret_cast<HANDLE>(0x1234);
  EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_TOKEN));
  EXPECT_EQ(token, nullptr);

  // From here on the thread has a token of its own, a copy of the process token with the type
  // TokenImpersonation.
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token));
  std::vector<BYTE> type = Query(token, TokenType);
  EXPECT_EQ(*reinterpret_cast<const DWORD*>(type.data()), static_cast<DWORD>(TokenImpersonation));
  // Now goes through the thread token, where the earlier tests took the fallback to the process
  // token.
  EXPECT_TRUE(IsUserAdmin());
  CloseHandle(token);

  ASSERT_TRUE(RevertToSelf());
  // After RevertToSelf the thread token is gone again, and the answer is the same with the third
  // argument FALSE.
  EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_TOKEN));
}

TEST(Token, BadHandlesAndMissingAccess) {
  TestMachine machine;
  HANDLE token = nullptr;
  EXPECT_FALSE(OpenProcessToken(reinterpret_cast<HANDLE>(0x4444), TOKEN_QUERY, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(OpenThreadToken(reinterpret_cast<HANDLE>(0x4444), TOKEN_QUERY, TRUE, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  DWORD needed = 0;
  EXPECT_FALSE(
      GetTokenInformation(reinterpret_cast<HANDLE>(0x4444), TokenGroups, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

  // The handle is valid but lacks TOKEN_QUERY, so the error is access denied rather than invalid
  // handle, and it comes before any word about the size.
  HANDLE adjust_only = ProcessToken(TOKEN_ADJUST_PRIVILEGES);
  EXPECT_FALSE(GetTokenInformation(adjust_only, TokenGroups, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(adjust_only);

  // A closed token handle is gone like any other handle.
  HANDLE closed = ProcessToken();
  ASSERT_TRUE(CloseHandle(closed));
  EXPECT_FALSE(GetTokenInformation(closed, TokenGroups, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Token, ElevationOnVistaOnly) {
  {
    TestMachine machine;
    HANDLE token = ProcessToken();
    DWORD needed = 0;
    // XP does not know this information class. It answers ERROR_INVALID_PARAMETER, not the usual
    // ERROR_INSUFFICIENT_BUFFER, which lets callers tell that there is no UAC.
    EXPECT_FALSE(GetTokenInformation(token, TokenElevationType, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    CloseHandle(token);
  }
  {
    // The type says that this is the limited one of an administrator's two tokens, while
    // TokenIsElevated says that it has no full rights now.
    TestMachine machine(kVistaAdminFiltered);
    HANDLE token = ProcessToken();
    std::vector<BYTE> type = Query(token, TokenElevationType);
    EXPECT_EQ(*reinterpret_cast<const DWORD*>(type.data()),
              static_cast<DWORD>(TokenElevationTypeLimited));
    std::vector<BYTE> elevation = Query(token, TokenElevation);
    EXPECT_EQ(reinterpret_cast<const TOKEN_ELEVATION*>(elevation.data())->TokenIsElevated, 0u);
    CloseHandle(token);
  }
}

TEST(Token, NineXHasNoTokens) {
  TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\n");
  HANDLE token = nullptr;
  // On the 9x family the function can be called but reports that it is not implemented, so callers
  // must take this error for a system without tokens.
  EXPECT_FALSE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
}

TEST(Privileges, LookupByNameAndBack) {
  TestMachine machine;
  LUID luid{};
  ASSERT_TRUE(LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &luid));
  EXPECT_EQ(luid.LowPart, 19u);
  EXPECT_EQ(luid.HighPart, 0);
  // Privilege names are matched without regard to case.
  ASSERT_TRUE(LookupPrivilegeValueA(nullptr, "sedebugprivilege", &luid));
  EXPECT_EQ(luid.LowPart, 20u);

  EXPECT_FALSE(LookupPrivilegeValueA(nullptr, "SeNoSuchPrivilege", &luid));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_PRIVILEGE));
  // Vista's privileges are unknown to XP.
  EXPECT_FALSE(LookupPrivilegeValueA(nullptr, SE_TIME_ZONE_NAME, &luid));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_PRIVILEGE));
  // Only this computer can be asked: another name is refused, while the machine's own name with
  // backslashes works like nullptr.
  EXPECT_FALSE(LookupPrivilegeValueA("\\\\ELSEWHERE", SE_SHUTDOWN_NAME, &luid));
  EXPECT_TRUE(LookupPrivilegeValueA("\\\\QVX-PC", SE_SHUTDOWN_NAME, &luid));

  LUID shutdown{19, 0};
  char name[32];
  // Too small on purpose. The failed call puts the needed size with the closing zero, 20, into
  // size, and the next call passes that on as its room. After success size is the length without
  // the zero, 19.
  DWORD size = 5;
  EXPECT_FALSE(LookupPrivilegeNameA(nullptr, &shutdown, name, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(size, sizeof(SE_SHUTDOWN_NAME));
  ASSERT_TRUE(LookupPrivilegeNameA(nullptr, &shutdown, name, &size));
  EXPECT_STREQ(name, SE_SHUTDOWN_NAME);
  EXPECT_EQ(size, sizeof(SE_SHUTDOWN_NAME) - 1);
}

TEST(Privileges, VistaKnowsItsOwn) {
  TestMachine machine("[Windows]\nVersion=6.0.6000\n");
  LUID luid{};
  ASSERT_TRUE(LookupPrivilegeValueA(nullptr, SE_TIME_ZONE_NAME, &luid));
  EXPECT_EQ(luid.LowPart, 34u);
}

// Gives a privilege's attributes, or 0xFFFFFFFF if the token does not have it at all; 0 means that
// it is there but not enabled. The token needs TOKEN_QUERY.
DWORD PrivilegeAttributes(HANDLE token, DWORD luid) {
  std::vector<BYTE> data = Query(token, TokenPrivileges);
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(data.data());
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i)
    if (privileges->Privileges[i].Luid.LowPart == luid) return privileges->Privileges[i].Attributes;
  return 0xFFFFFFFF;
}

TEST(Privileges, EnablingIsSeenThroughEveryHandleOfTheProcessToken) {
  TestMachine machine;
  HANDLE token = ProcessToken(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
  // A second handle to the same token. Changes made through the first must be visible here, since
  // privileges belong to the token and not to a handle.
  HANDLE other = ProcessToken(TOKEN_QUERY);
  EXPECT_EQ(PrivilegeAttributes(other, 19), 0u);

  TOKEN_PRIVILEGES wanted{1, {{{19, 0}, SE_PRIVILEGE_ENABLED}}};
  TOKEN_PRIVILEGES previous{};
  DWORD length = 0;
  // A leftover value that no check expects, so ERROR_SUCCESS below must have been set by the call
  // itself. Callers depend on that to detect privileges that were not assigned.
  SetLastError(12345);
  // The function fills previous with the entries it changed and their old attributes, here 19 with
  // 0, in a form that can be passed back to undo the change.
  ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &wanted, sizeof previous, &previous, &length));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(previous.PrivilegeCount, 1u);
  EXPECT_EQ(previous.Privileges[0].Luid.LowPart, 19u);
  EXPECT_EQ(previous.Privileges[0].Attributes, 0u);
  EXPECT_EQ(PrivilegeAttributes(other, 19), static_cast<DWORD>(SE_PRIVILEGE_ENABLED));

  // Setting it back through the previous state, as callers do.
  ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &previous, 0, nullptr, nullptr));
  EXPECT_EQ(PrivilegeAttributes(other, 19), 0u);
  CloseHandle(token);
  CloseHandle(other);
}

TEST(Privileges, WhatTheTokenLacksIsNotAssigned) {
  TestMachine machine("[User]\nAdministrator=no\n");
  HANDLE token = ProcessToken(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
  TOKEN_PRIVILEGES debug{1, {{{20, 0}, SE_PRIVILEGE_ENABLED}}};
  // Returns TRUE although nothing was enabled; only the last error shows it.
  ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &debug, 0, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ALL_ASSIGNED));
  // The attempt does not add the privilege: it is still absent, not merely disabled.
  EXPECT_EQ(PrivilegeAttributes(token, 20), 0xFFFFFFFFu);
  CloseHandle(token);
}

TEST(Privileges, AdjustNeedsItsRightAndRoomForThePreviousState) {
  TestMachine machine;
  HANDLE query_only = ProcessToken(TOKEN_QUERY);
  TOKEN_PRIVILEGES wanted{1, {{{19, 0}, SE_PRIVILEGE_ENABLED}}};
  EXPECT_FALSE(AdjustTokenPrivileges(query_only, FALSE, &wanted, 0, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(query_only);

  HANDLE token = ProcessToken(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY);
  // Room for the count but not for an entry. The call has to notice this before it changes
  // anything, because the caller would otherwise lose the state it needs to undo the change.
  DWORD previous_room[1];
  DWORD length = 0;
  EXPECT_FALSE(AdjustTokenPrivileges(token, FALSE, &wanted, sizeof previous_room,
                                     reinterpret_cast<PTOKEN_PRIVILEGES>(previous_room), &length));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(length, sizeof(TOKEN_PRIVILEGES));
  // Nothing changed.
  EXPECT_EQ(PrivilegeAttributes(token, 19), 0u);
  CloseHandle(token);
}

// Lists the groups of any token opened with TOKEN_QUERY and leaves the handle open, where
// GroupsOfProcess opens and closes its own.
std::vector<std::pair<std::string, DWORD>> GroupsOf(HANDLE token) {
  std::vector<BYTE> data = Query(token, TokenGroups);
  std::vector<std::pair<std::string, DWORD>> out;
  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(data.data());
  for (DWORD i = 0; i < groups->GroupCount; ++i)
    out.push_back({SidText(groups->Groups[i].Sid), groups->Groups[i].Attributes});
  return out;
}

TEST(Safer, NormalUserTokenOfAnAdministratorDeniesTheAdministratorsGroup) {
  TestMachine machine;
  SAFER_LEVEL_HANDLE level = nullptr;
  ASSERT_TRUE(SaferCreateLevel(SAFER_SCOPEID_USER, SAFER_LEVELID_NORMALUSER, SAFER_LEVEL_OPEN,
                               &level, nullptr));
  HANDLE limited = nullptr;
  // A null source token means the caller's own token. The result is a new token that the test has
  // to close.
  ASSERT_TRUE(SaferComputeTokenFromLevel(level, nullptr, &limited, 0, nullptr));
  ASSERT_NE(limited, nullptr);
  // The group is not removed but turned to deny only, so entries that refuse access to
  // administrators still apply to the limited token.
  EXPECT_EQ(AttributesOf(GroupsOf(limited), "S-1-5-32-544"),
            static_cast<DWORD>(SE_GROUP_USE_FOR_DENY_ONLY));
  EXPECT_EQ(PrivilegeAttributes(limited, 20), 0xFFFFFFFFu);  // no SeDebugPrivilege
  EXPECT_NE(PrivilegeAttributes(limited, 19), 0xFFFFFFFFu);  // SeShutdownPrivilege stays
  // The process token keeps its rights.
  EXPECT_EQ(AttributesOf(GroupsOfProcess(), "S-1-5-32-544"), 0xFu);
  EXPECT_TRUE(CloseHandle(limited));
  EXPECT_TRUE(SaferCloseLevel(level));
  // A closed level is no longer a valid handle, so closing it twice is an error.
  EXPECT_FALSE(SaferCloseLevel(level));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Safer, NothingToTakeFromAUser) {
  TestMachine machine("[User]\nAdministrator=no\n");
  SAFER_LEVEL_HANDLE level = nullptr;
  ASSERT_TRUE(SaferCreateLevel(SAFER_SCOPEID_USER, SAFER_LEVELID_NORMALUSER, SAFER_LEVEL_OPEN,
                               &level, nullptr));
  // Not null at first, because nullptr is the answer expected below and has to be written by the
  // call.
  HANDLE token = reinterpret_cast<HANDLE>(0x99);
  // With SAFER_TOKEN_NULL_IF_EQUAL the call succeeds without a token when the level would take
  // nothing away. An ordinary user is already at that level, so callers must accept TRUE together
  // with nullptr.
  ASSERT_TRUE(
      SaferComputeTokenFromLevel(level, nullptr, &token, SAFER_TOKEN_NULL_IF_EQUAL, nullptr));
  EXPECT_EQ(token, nullptr);
  EXPECT_FALSE(SaferCreateLevel(7, SAFER_LEVELID_NORMALUSER, SAFER_LEVEL_OPEN, &level, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  SaferCloseLevel(level);
}

TEST(Token, FaultSwitch) {
  TestMachine machine;
  platform::FaultScope fault("OpenProcessToken", 1, ERROR_ACCESS_DENIED);
  HANDLE token = nullptr;
  EXPECT_FALSE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // The fault was set for one call and is used up, so the same call now succeeds.
  EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  CloseHandle(token);
}

}  // namespace
