// Connections to the computers machine.ini defines: accounts, the administrative drive share
// on the computer's own machine folder, file calls and the current folder along UNC paths, the
// remote registry's SystemRoot, and the errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "libloaderapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/testing/network.h"
#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winnetwk.h"
#include "winreg.h"

namespace {

// PC2 asks for an account and password, while SRV has no section and therefore none. The tests use
// the pair to compare a guarded computer with an open one.
const char kMachine[] =
    "[Network]\nComputers=PC2, SRV\n"
    "[Computer.PC2]\nAccount=Administrator\nPassword=pc2-Secret\nShares=Public\n"
    "[Hosts]\nPC2=10.0.0.2\n";

// The password comes before the user, in the order of WNetAddConnection2A. Null for both stands
// for the caller's own account.
DWORD Connect(const char* remote, const char* password, const char* user,
              DWORD type = RESOURCETYPE_DISK) {
  NETRESOURCEA resource{};
  resource.dwType = type;
  resource.lpRemoteName = const_cast<LPSTR>(remote);
  return WNetAddConnection2A(&resource, password, user, 0);
}

class NetworkTest : public ::testing::Test {
 protected:
  // Must stay declared before `pc2_`, whose initialiser calls `machine_.root()`; members are
  // initialised in the order of their declaration.
  platform::testing::TestMachine machine_{kMachine};
  std::filesystem::path pc2_ = machine_.root() / "network" / "PC2";
};

TEST_F(NetworkTest, EachComputerIsAMachineOfItsOwnWithItsSystemRoot) {
  // The computer's folders and its own machine.ini are there as soon as the machine is set up,
  // before any connection is made.
  EXPECT_TRUE(std::filesystem::is_directory(pc2_ / "drives" / "c" / "WINDOWS" / "system32"));
  EXPECT_TRUE(std::filesystem::is_regular_file(pc2_ / "machine.ini"));
  HKEY remote = nullptr;
  ASSERT_EQ(RegConnectRegistryA("\\\\PC2", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
  HKEY version = nullptr;
  ASSERT_EQ(RegOpenKeyExA(remote, "Software\\Microsoft\\Windows NT\\CurrentVersion", 0, KEY_READ,
                          &version),
            ERROR_SUCCESS);
  char root[MAX_PATH] = {};
  DWORD size = sizeof root, type = 0;
  ASSERT_EQ(
      RegQueryValueExA(version, "SystemRoot", nullptr, &type, reinterpret_cast<BYTE*>(root), &size),
      ERROR_SUCCESS);
  EXPECT_STREQ(root, "C:\\WINDOWS");
  // A second size is needed because the first query has replaced `size` with the length of
  // SystemRoot, which would be too small a limit for an arbitrary next value. The text buffer
  // itself is reused.
  DWORD name_size = sizeof root;
  HKEY name_key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(remote, "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
                          0, KEY_READ, &name_key),
            ERROR_SUCCESS);
  ASSERT_EQ(RegQueryValueExA(name_key, "ComputerName", nullptr, &type,
                             reinterpret_cast<BYTE*>(root), &name_size),
            ERROR_SUCCESS);
  EXPECT_STREQ(root, "PC2");
  RegCloseKey(name_key);
  RegCloseKey(version);
  RegCloseKey(remote);
}

TEST_F(NetworkTest, TheAdminShareLandsInTheComputersDriveFolder) {
  // The account is given once, for the computer as a whole. Without this session the share below
  // would be refused with ERROR_LOGON_FAILURE, as the table of refused accounts shows.
  ASSERT_EQ(Connect("\\\\PC2", "pc2-Secret", "Administrator"), 0u);
  ASSERT_EQ(Connect("\\\\PC2\\C$", nullptr, nullptr), 0u);  // rides on the first connection
  ASSERT_TRUE(CreateDirectoryA("\\\\PC2\\C$\\instdir.tmp", nullptr)) << GetLastError();
  EXPECT_TRUE(std::filesystem::is_directory(pc2_ / "drives" / "c" / "instdir.tmp"));
  // Computer and share are spelt in lower case here and still reach the folder created above.
  HANDLE file = CreateFileA("\\\\pc2\\c$\\instdir.tmp\\setup.ini", GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
  CloseHandle(file);
  EXPECT_TRUE(
      std::filesystem::is_regular_file(pc2_ / "drives" / "c" / "instdir.tmp" / "setup.ini"));
  EXPECT_NE(GetFileAttributesA("\\\\PC2\\C$\\WINDOWS\\system32"), INVALID_FILE_ATTRIBUTES);
  // The mapping works backwards too: a host path inside the computer's drive folder becomes a UNC
  // path through its administrative share.
  EXPECT_EQ(platform::paths::FromHost(pc2_ / "drives" / "c" / "instdir.tmp"),
            "\\\\PC2\\C$\\instdir.tmp");

  // The way a folder walk goes: the share, then each folder below it, relative ones too.
  ASSERT_TRUE(SetCurrentDirectoryA("\\\\PC2\\C$\\")) << GetLastError();
  // The current folder is reported without the trailing backslash it was set with.
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  EXPECT_STREQ(current, "\\\\PC2\\C$");
  ASSERT_TRUE(SetCurrentDirectoryA("\\\\PC2\\C$\\instdir.tmp\\"));
  // A relative name is resolved against the UNC current folder, so `sub` lands on PC2 and not on
  // the local drive.
  ASSERT_TRUE(CreateDirectoryA("sub", nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(pc2_ / "drives" / "c" / "instdir.tmp" / "sub"));
  // Goes back to the local drive before the connections to the share are cancelled.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));

  // The list keeps the order in which the connections were made, and the file calls in between
  // have added none.
  auto open = platform::network::Connections();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].remote, "\\\\PC2");
  EXPECT_EQ(open[0].user, "Administrator");
  EXPECT_EQ(open[1].remote, "\\\\PC2\\C$");

  // Cancelling the computer leaves the connection to its share in place, which needs a cancel of
  // its own. Cancelling the computer again then finds nothing, and names match in either case.
  EXPECT_EQ(WNetCancelConnection2A("\\\\PC2", 0, TRUE), 0u);
  EXPECT_EQ(WNetCancelConnection2A("\\\\pc2\\c$", 0, TRUE), 0u);
  EXPECT_EQ(WNetCancelConnection2A("\\\\PC2", 0, TRUE), static_cast<DWORD>(ERROR_NOT_CONNECTED));
  EXPECT_TRUE(platform::network::Connections().empty());
}

TEST_F(NetworkTest, CancelWithNothingConnectedIsNotConnected) {
  EXPECT_EQ(WNetCancelConnection2A("\\\\PC2", 0, TRUE), static_cast<DWORD>(ERROR_NOT_CONNECTED));
  EXPECT_EQ(WNetCancelConnection2A("\\\\PC2\\C$", 0, FALSE),
            static_cast<DWORD>(ERROR_NOT_CONNECTED));
  // The error is the last error as well as the return value.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_CONNECTED));
}

// A known account with a wrong or absent password gives ERROR_INVALID_PASSWORD; an account that
// PC2 does not have gives ERROR_LOGON_FAILURE. With good credentials, a bad share or a name
// without its leading backslashes gives ERROR_BAD_NET_NAME.
TEST_F(NetworkTest, RefusedAccountsAndUnknownNames) {
  const struct {
    const char* remote;
    const char* password;
    const char* user;
    DWORD error;
  } cases[] = {
      {"\\\\PC2", "wrong", "Administrator", ERROR_INVALID_PASSWORD},
      {"\\\\PC2", nullptr, "Administrator", ERROR_INVALID_PASSWORD},
      {"\\\\PC2", "pc2-Secret", "Guest", ERROR_LOGON_FAILURE},
      {"\\\\PC2", nullptr, nullptr, ERROR_LOGON_FAILURE},  // the caller's own account is not PC2's
      {"\\\\PC2\\C$", nullptr, nullptr, ERROR_LOGON_FAILURE},  // no session to ride on
      {"\\\\NOWHERE", "x", "Administrator", ERROR_BAD_NETPATH},
      {"\\\\PC2\\Q$", "pc2-Secret", "Administrator", ERROR_BAD_NET_NAME},
      {"\\\\PC2\\nothing", "pc2-Secret", "Administrator", ERROR_BAD_NET_NAME},
      {"PC2", "pc2-Secret", "Administrator", ERROR_BAD_NET_NAME},
  };
  // The rows share one machine, so all of them must fail: a row that connected to PC2 would leave
  // a session, and the C$ row without an account could then ride on it.
  for (const auto& c : cases) {
    EXPECT_EQ(Connect(c.remote, c.password, c.user), c.error)
        << c.remote << " " << (c.user ? c.user : "-");
  }
  EXPECT_TRUE(platform::network::Connections().empty());
  // The credentials are right here, so the refusal comes from the resource type alone.
  EXPECT_EQ(Connect("\\\\PC2", "pc2-Secret", "Administrator", RESOURCETYPE_PRINT),
            static_cast<DWORD>(ERROR_BAD_DEV_TYPE));
  EXPECT_EQ(WNetAddConnection2A(nullptr, nullptr, nullptr, 0),
            static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(NetworkTest, AccountsWithADomainSharesTheComputerOffersAndOpenComputers) {
  // The user may carry the computer's name as a domain and differ in case. A share can also be
  // connected directly, with no earlier connection to the computer.
  EXPECT_EQ(Connect("\\\\PC2\\Public", "pc2-Secret", "PC2\\administrator"), 0u);
  // An offered share has its folder under `shares`, apart from the drive folders that the
  // administrative shares lead to.
  EXPECT_TRUE(std::filesystem::is_directory(machine_.root() / "shares" / "PC2" / "Public"));
  // Another user is refused, whatever the session.
  EXPECT_EQ(Connect("\\\\PC2", "", "Other"), static_cast<DWORD>(ERROR_LOGON_FAILURE));
  // SRV has no account: it takes the caller as it comes.
  EXPECT_EQ(Connect("\\\\SRV\\C$", nullptr, nullptr), 0u);
  // The two are PC2's Public and SRV's C$; the refused attempt left no entry.
  EXPECT_EQ(platform::network::Connections().size(), 2u);
}

TEST_F(NetworkTest, TheTestsFaultIsTheConnectionsResult) {
  // The fault replaces the result of the first call although its credentials are right. The same
  // call then succeeds while the scope is still alive, so the fault is used up by one call.
  platform::FaultScope fault("WNetAddConnection2A", 1, ERROR_NO_NET_OR_BAD_PATH);
  EXPECT_EQ(Connect("\\\\PC2", "pc2-Secret", "Administrator"),
            static_cast<DWORD>(ERROR_NO_NET_OR_BAD_PATH));
  EXPECT_EQ(Connect("\\\\PC2", "pc2-Secret", "Administrator"), 0u);
}

TEST_F(NetworkTest, MprExportsItsFunctionsByName) {
  HMODULE mpr = LoadLibraryA("mpr.dll");
  ASSERT_NE(mpr, nullptr);
  // The export must be the very function the tests link to, so that callers who look it up by name
  // share its behaviour.
  EXPECT_EQ(GetProcAddress(mpr, "WNetAddConnection2A"),
            reinterpret_cast<FARPROC>(&WNetAddConnection2A));
  EXPECT_EQ(GetProcAddress(mpr, "WNetCancelConnection2A"),
            reinterpret_cast<FARPROC>(&WNetCancelConnection2A));
  FreeLibrary(mpr);
}

TEST(NetworkMachineIni, ComputersHostsAndProcessesReadAndWrite) {
  platform::MachineInfo m = platform::ParseMachineIni(
      "[Computer.PC3]\nAccount=admin\nPassword=hush-hush\nShares=A, B\nColour=blue\n"
      "[Network]\nComputers=PC2\n[Hosts]\nPC2=10.0.0.2\nBAD=10.0.0.300\n"
      "[Processes]\nRunning=a.exe,b.exe\n");
  // PC3 is missing from the Computers list but has a section, which is enough to add it. It comes
  // after the listed PC2 although its section stands first in the text.
  EXPECT_EQ(m.network_computers, (std::vector<std::string>{"PC2", "PC3"}));
  // A look-up takes the name with or without the leading backslashes and in any case.
  ASSERT_NE(m.FindComputer("\\\\pc3"), nullptr);
  EXPECT_EQ(m.FindComputer("PC3")->account, "admin");
  EXPECT_EQ(m.FindComputer("PC3")->shares, (std::vector<std::string>{"A", "B"}));
  // The reverse also holds: a listed computer without a section is found, with an empty account.
  ASSERT_NE(m.FindComputer("PC2"), nullptr);
  EXPECT_EQ(m.FindComputer("PC2")->account, "");
  EXPECT_EQ(m.FindComputer("PC4"), nullptr);
  // BAD is dropped because 300 does not fit in one part of a dotted address.
  ASSERT_EQ(m.hosts.size(), 1u);
  EXPECT_EQ(m.hosts[0], (std::pair<std::string, std::string>{"PC2", "10.0.0.2"}));
  EXPECT_EQ(m.running_processes, (std::vector<std::string>{"a.exe", "b.exe"}));
  ASSERT_EQ(m.problems.size(), 2u);  // Colour, and the bad address
  // Problem messages may be shown or logged, so none may repeat the password.
  for (const std::string& p : m.problems) EXPECT_EQ(p.find("hush-hush"), std::string::npos) << p;

  // Writing and reading again gives the same data, password included. The unknown key and the bad
  // address are not written back, hence no problems the second time.
  platform::MachineInfo again = platform::ParseMachineIni(platform::FormatMachineIni(m));
  EXPECT_TRUE(again.problems.empty());
  EXPECT_EQ(again.network_computers, m.network_computers);
  EXPECT_EQ(again.FindComputer("PC3")->password, "hush-hush");
  EXPECT_EQ(again.hosts, m.hosts);
  EXPECT_EQ(again.running_processes, m.running_processes);
}

}  // namespace
