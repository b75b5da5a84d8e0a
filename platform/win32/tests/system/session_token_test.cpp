// The console session and its user's token, environment blocks, impersonation and token copies,
// and the user that CreateProcessAsUserA records.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/testing/faults.h"
#include "platform/records/launch_record.h"
#include "platform/modules.h"
#include "platform/testing/test_machine.h"
#include "platform/text.h"
#include "userenv.h"
#include "windows.h"
#include "wtsapi32.h"

namespace {

using platform::testing::TestMachine;

// Tests that need WTSQueryUserToken to succeed run on this machine: Service=yes gets the caller
// past the privilege check. Session 3 differs from the 0 and 1 that the other machines report, so
// a result of 3 must come from this text.
constexpr char kServiceMachine[] =
    "[Session]\nConsoleSession=3\nConsoleUser=Operator\nService=yes\n";

// A failure is reported by EXPECT_TRUE, which does not end the test, so callers check the result
// against nullptr before they use it. The caller closes the handle.
HANDLE ConsoleToken() {
  HANDLE token = nullptr;
  EXPECT_TRUE(WTSQueryUserToken(WTSGetActiveConsoleSessionId(), &token)) << GetLastError();
  return token;
}

// Turns an environment block into a map, so that tests can look variables up by name, and frees
// the block again. A null token asks for the system's variables without a user. If the block
// cannot be made the map comes back empty and the failure is already reported.
std::map<std::string, std::string> BlockOf(HANDLE token, BOOL inherit = FALSE) {
  void* block = nullptr;
  EXPECT_TRUE(CreateEnvironmentBlock(&block, token, inherit)) << GetLastError();
  std::map<std::string, std::string> out;
  if (!block) return out;
  // The block is a run of zero-ended UTF-16 strings closed by an empty one. For A=1, 0, B=2, 0, 0
  // the loop takes two entries and stops when p stands on the last zero.
  for (const char16_t* p = static_cast<const char16_t*>(block); *p;) {
    std::u16string entry;
    while (*p) entry += *p++;
    // Steps over the entry's own zero. Without this the outer loop would take it for the end of
    // the block after the first variable.
    ++p;
    std::string text = platform::Utf16ToUtf8(entry);
    // Only the first equals sign splits the entry, so a value may contain others: X=a=b gives the
    // name X and the value a=b.
    size_t eq = text.find('=');
    out[text.substr(0, eq)] = text.substr(eq + 1);
  }
  EXPECT_TRUE(DestroyEnvironmentBlock(block));
  return out;
}

// Each machine has a block of its own, so it is gone before the next one is set up. The default
// machine reports session 0 and the 6.0 machine session 1 without any [Session] text; a
// ConsoleSession line replaces that default.
TEST(SessionTokenTest, ConsoleSessionFollowsTheMachine) {
  {
    TestMachine xp;
    EXPECT_EQ(WTSGetActiveConsoleSessionId(), 0u);
  }
  {
    TestMachine vista("[Windows]\nVersion=6.0.6001\n");
    EXPECT_EQ(WTSGetActiveConsoleSessionId(), 1u);
  }
  {
    TestMachine service(kServiceMachine);
    EXPECT_EQ(WTSGetActiveConsoleSessionId(), 3u);
  }
}

TEST(SessionTokenTest, SessionFunctionsAreFoundInTheirSystemModules) {
  TestMachine machine;
  HMODULE kernel = LoadLibraryA("C:\\WINDOWS\\system32\\kernel32.dll");
  HMODULE wts = LoadLibraryA("C:\\WINDOWS\\system32\\wtsapi32.dll");
  HMODULE userenv = LoadLibraryA("C:\\WINDOWS\\system32\\UserEnv.dll");
  ASSERT_TRUE(kernel && wts && userenv);
  // Comparing addresses shows that a program which looks the function up at run time reaches the
  // same code as one that links to it.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(kernel, "WTSGetActiveConsoleSessionId")),
            reinterpret_cast<void*>(&WTSGetActiveConsoleSessionId));
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(wts, "WTSQueryUserToken")),
            reinterpret_cast<void*>(&WTSQueryUserToken));
  EXPECT_NE(GetProcAddress(userenv, "CreateEnvironmentBlock"), nullptr);
  EXPECT_NE(GetProcAddress(userenv, "DestroyEnvironmentBlock"), nullptr);
  // Hiding works on a module that was loaded a moment ago and whose handle is still held: the next
  // load by the same path fails as if the file were missing. ShowAll at the end undoes it.
  platform::modules::HideModule("wtsapi32.dll");
  EXPECT_EQ(LoadLibraryA("C:\\WINDOWS\\system32\\wtsapi32.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  platform::modules::ShowAll();
}

// One case for each reason to refuse: the caller is no service; nobody is logged on at the
// console; session 2 is asked for while the console is session 3; and 0xFFFFFFFF, the value that
// Windows uses for no console session, which fails even though the machine names the same number.
TEST(SessionTokenTest, OnlyAServiceGetsTheConsoleUsersToken) {
  const struct {
    const char* ini;
    DWORD session;
    DWORD error;
  } cases[] = {
      {"", 0, ERROR_PRIVILEGE_NOT_HELD},
      {"[Session]\nService=yes\nConsoleUser=\n", 0, ERROR_NO_TOKEN},
      {kServiceMachine, 2, ERROR_FILE_NOT_FOUND},
      {"[Session]\nService=yes\nConsoleSession=0xFFFFFFFF\n", 0xFFFFFFFF, ERROR_FILE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    TestMachine machine(c.ini);
    // Starts as a non-null value, so that the nullptr check below proves that the failing call
    // cleared it.
    HANDLE token = reinterpret_cast<HANDLE>(1);
    // Wipes the error left by the previous case, which could otherwise pass for this one's.
    SetLastError(0);
    EXPECT_FALSE(WTSQueryUserToken(c.session, &token)) << c.ini;
    EXPECT_EQ(GetLastError(), c.error) << c.ini;
    EXPECT_EQ(token, nullptr);
  }
}

TEST(SessionTokenTest, ConsoleUserStartsWithTheirOwnEnvironment) {
  TestMachine machine(kServiceMachine);
  HANDLE token = ConsoleToken();
  ASSERT_NE(token, nullptr);
  // The map's [] gives an empty string for a variable that is absent, so a missing one shows up as
  // a failed comparison.
  std::map<std::string, std::string> env = BlockOf(token);
  EXPECT_EQ(env["USERNAME"], "Operator");
  EXPECT_EQ(env["USERPROFILE"], "C:\\Documents and Settings\\Operator");
  EXPECT_EQ(env["APPDATA"], "C:\\Documents and Settings\\Operator\\Application Data");
  EXPECT_EQ(env["TEMP"], "C:\\Documents and Settings\\Operator\\Local Settings\\Temp");
  EXPECT_EQ(env["SystemRoot"], "C:\\WINDOWS");
  // The user's token does not carry the service's right to act as the system.
  LUID tcb{};
  ASSERT_TRUE(LookupPrivilegeValueA(nullptr, SE_TCB_NAME, &tcb));
  BYTE buffer[1024];
  DWORD size = 0;
  // The fixed buffer has to hold the whole privilege list; if it were too small the call would
  // fail and the test would stop here rather than read a partial list.
  ASSERT_TRUE(GetTokenInformation(token, TokenPrivileges, buffer, sizeof buffer, &size));
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer);
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i)
    EXPECT_NE(privileges->Privileges[i].Luid.LowPart, tcb.LowPart);
  CloseHandle(token);
}

TEST(SessionTokenTest, EnvironmentBlockWithoutTokenHasNoUser) {
  TestMachine machine;
  std::map<std::string, std::string> env = BlockOf(nullptr);
  // Uses count because [] would add the name to the map.
  EXPECT_EQ(env.count("USERNAME"), 0u);
  EXPECT_EQ(env["TEMP"], "C:\\WINDOWS\\TEMP");
  // The variable is set in the test's own process. Only a block made with inherit TRUE takes it
  // over; the FALSE block is built without looking at the caller's variables.
  SetEnvironmentVariableA("QVX_OWN", "mine");
  EXPECT_EQ(BlockOf(nullptr, TRUE)["QVX_OWN"], "mine");
  EXPECT_EQ(BlockOf(nullptr, FALSE).count("QVX_OWN"), 0u);
  // A null value deletes the variable, which would otherwise stay in the test process for later
  // tests.
  SetEnvironmentVariableA("QVX_OWN", nullptr);
}

TEST(SessionTokenTest, EnvironmentBlockRefusesBadInput) {
  TestMachine machine;
  void* block = nullptr;
  EXPECT_FALSE(CreateEnvironmentBlock(&block, reinterpret_cast<HANDLE>(0x4444), FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(CreateEnvironmentBlock(nullptr, nullptr, FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Four zero bytes read as a well-formed empty block, yet they are refused: the content is not
  // enough, the pointer must come from CreateEnvironmentBlock.
  char not_a_block[4] = {};
  EXPECT_FALSE(DestroyEnvironmentBlock(not_a_block));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The same arguments succeed in the test above, so the error can only come from the fault, which
  // hits the first call after this line.
  platform::FaultScope fault("CreateEnvironmentBlock", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_FALSE(CreateEnvironmentBlock(&block, nullptr, FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
}

// Follows a token from the thread to a started process: impersonate, open the thread's token, copy
// it as a primary token, start a program with the copy and read the launch record.
TEST(SessionTokenTest, ImpersonatedThreadTokenBecomesAPrimaryCopy) {
  TestMachine machine;
  // Gives the thread a token of its own; without it OpenThreadToken has nothing to open.
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  HANDLE thread_token = nullptr;
  ASSERT_TRUE(OpenThreadToken(
      GetCurrentThread(), TOKEN_QUERY | TOKEN_IMPERSONATE | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY,
      FALSE, &thread_token));
  EXPECT_TRUE(ImpersonateLoggedOnUser(thread_token));
  // An impersonation copy cannot rise above its source's level.
  HANDLE copy = nullptr;
  EXPECT_FALSE(DuplicateTokenEx(thread_token, TOKEN_QUERY, nullptr, SecurityDelegation,
                                TokenImpersonation, &copy));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_IMPERSONATION_LEVEL));
  HANDLE primary = nullptr;
  // The copy changes the type from impersonation to primary. TOKEN_ASSIGN_PRIMARY is requested
  // because the copy is used to start a process below.
  ASSERT_TRUE(DuplicateTokenEx(thread_token, TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY,
                               nullptr, SecurityImpersonation, TokenPrimary, &primary));
  TOKEN_TYPE type{};
  DWORD size = 0;
  ASSERT_TRUE(GetTokenInformation(primary, TokenType, &type, sizeof type, &size));
  EXPECT_EQ(type, TokenPrimary);

  // Only a primary token starts a process.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  char line[] = "C:\\WINDOWS\\hh.exe a.chm";
  EXPECT_FALSE(CreateProcessAsUserA(thread_token, nullptr, line, nullptr, nullptr, FALSE, 0,
                                    nullptr, nullptr, &startup, &process));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_TOKEN_TYPE));
  ASSERT_TRUE(CreateProcessAsUserA(primary, nullptr, line, nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process))
      << GetLastError();
  // Gives the program up to ten seconds to end before the records are read.
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  auto starts = platform::launches::Read();
  // Exactly one record: the start refused for its token type left none.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].user, "Owner");
  CloseHandle(primary);
  CloseHandle(thread_token);
  // Ends the impersonation, which belongs to the thread and would outlast this test.
  RevertToSelf();
}

TEST(SessionTokenTest, TokenWithoutRightsIsRefused) {
  TestMachine machine;
  HANDLE query_only = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &query_only));
  HANDLE copy = nullptr;
  // An access of 0 asks for the same rights as the source has. The call fails because the source
  // was opened without TOKEN_DUPLICATE.
  EXPECT_FALSE(
      DuplicateTokenEx(query_only, 0, nullptr, SecurityImpersonation, TokenPrimary, &copy));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(ImpersonateLoggedOnUser(query_only));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  char line[] = "C:\\WINDOWS\\hh.exe a.chm";
  // A process token is a primary one, so this refusal is about the missing rights and not about
  // the type, as it was in the test above.
  EXPECT_FALSE(CreateProcessAsUserA(query_only, nullptr, line, nullptr, nullptr, FALSE, 0, nullptr,
                                    nullptr, &startup, &process));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  CloseHandle(query_only);
}

TEST(SessionTokenTest, StartAsTheConsoleUserRecordsThatUser) {
  TestMachine machine(kServiceMachine);
  HANDLE token = ConsoleToken();
  ASSERT_NE(token, nullptr);
  void* block = nullptr;
  ASSERT_TRUE(CreateEnvironmentBlock(&block, token, FALSE));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION process{};
  // The two spaces after hh.exe are deliberate: the record must hold the command line character
  // for character.
  char line[] = "C:\\WINDOWS\\hh.exe  -mapid 5 C:\\a.chm";
  // The block is UTF-16, and CREATE_UNICODE_ENVIRONMENT says so; without the flag it would be read
  // as single-byte text.
  ASSERT_TRUE(CreateProcessAsUserA(token, nullptr, line, nullptr, nullptr, FALSE,
                                   CREATE_UNICODE_ENVIRONMENT, block, nullptr, &startup, &process))
      << GetLastError();
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  DestroyEnvironmentBlock(block);
  CloseHandle(token);
  auto starts = platform::launches::Read();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessAsUserA");
  EXPECT_EQ(starts[0].user, "Operator");
  EXPECT_EQ(starts[0].command_line, "C:\\WINDOWS\\hh.exe  -mapid 5 C:\\a.chm");
  EXPECT_EQ(starts[0].flags, static_cast<DWORD>(CREATE_UNICODE_ENVIRONMENT));
}

TEST(SessionTokenTest, SessionSectionRoundTrips) {
  platform::MachineInfo m = platform::ParseMachineIni(kServiceMachine);
  EXPECT_TRUE(m.problems.empty());
  EXPECT_EQ(m.ConsoleSessionId(), 3u);
  EXPECT_EQ(m.ConsoleUserName(), "Operator");
  EXPECT_TRUE(m.service);
  // Parsing what FormatMachineIni wrote must give the same session, user and service setting.
  platform::MachineInfo back = platform::ParseMachineIni(platform::FormatMachineIni(m));
  EXPECT_EQ(back.ConsoleSessionId(), 3u);
  EXPECT_EQ(back.ConsoleUserName(), "Operator");
  EXPECT_TRUE(back.service);
  // A session that is not a number is noted as one problem and parsing goes on. With no
  // ConsoleUser line the console user is the machine's ordinary user.
  platform::MachineInfo bad = platform::ParseMachineIni("[Session]\nConsoleSession=x\n");
  EXPECT_EQ(bad.problems.size(), 1u);
  EXPECT_EQ(bad.ConsoleUserName(), bad.user_name);
}

}  // namespace
