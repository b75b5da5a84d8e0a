// Keys: create and open with their dispositions, path rules (161 for a leading backslash,
// trailing backslashes), deletion rules, handles, enumeration order, RegQueryInfoKey and the
// predefined keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Every test gets a fresh object of this fixture, so machine_ is built anew for each one. The
// helpers check with EXPECT: a failure inside them is recorded, but the test goes on with whatever
// they return.
class RegistryKeys : public ::testing::Test {
 protected:
  // Makes the missing keys along the path too, so "Software\\Tree\\Child" gives both Tree and
  // Child. The caller owns the returned handle and must close it; it is null if the call failed
  // without setting one.
  HKEY Create(HKEY parent, const char* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(
        RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition),
        ERROR_SUCCESS)
        << path;
    return key;
  }
  // Walks the indexes from 0 until the call reports the end, so the names come back in the
  // registry's own order, which the enumeration test relies on.
  std::vector<std::string> Subkeys(HKEY key) {
    std::vector<std::string> names;
    for (DWORD i = 0;; ++i) {
      char name[256];
      // Set again on each pass: the call takes the buffer's size here and replaces it with the
      // name's length without the terminator. Left over from "beta", it would offer only 4 bytes
      // to the next name.
      DWORD size = sizeof name;
      const LONG e = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
      if (e == ERROR_NO_MORE_ITEMS) break;
      EXPECT_EQ(e, ERROR_SUCCESS);
      // The loop has no bound of its own, so an unexpected error that came back for every index
      // would keep it running forever.
      if (e) break;
      EXPECT_EQ(size, strlen(name));
      names.push_back(name);
    }
    return names;
  }

  platform::testing::TestMachine machine_;
};

TEST_F(RegistryKeys, CreateReportsNewThenExistingAndKeepsFirstSpelling) {
  DWORD disposition = 0;
  HKEY a = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Printer", &disposition);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  // Differs from the first path only in case, so it must open the same key.
  HKEY b = Create(HKEY_LOCAL_MACHINE, "software\\QUORVEX\\printer", &disposition);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  HKEY parent = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\quorvex", 0, KEY_READ, &parent),
            ERROR_SUCCESS);
  // The second call wrote "printer"; finding "Printer" alone shows that it neither added a key nor
  // renamed the first.
  EXPECT_EQ(Subkeys(parent), std::vector<std::string>{"Printer"});
  for (HKEY k : {a, b, parent}) EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
}

TEST_F(RegistryKeys, PathRules) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "\\SOFTWARE", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "\\SOFTWARE\\X", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
  // Made with two trailing backslashes and opened below with one: both must lead to the same key,
  // with no empty name in between.
  HKEY made = Create(HKEY_CURRENT_USER, "Software\\Trailing\\\\");
  RegCloseKey(made);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Trailing\\", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  // The variable still held the closed handle of the successful open above, so null here shows
  // that a failed open clears its result.
  EXPECT_EQ(key, nullptr);
}

TEST_F(RegistryKeys, DeleteRules) {
  HKEY tree = Create(HKEY_CURRENT_USER, "Software\\Tree\\Child");
  RegCloseKey(tree);
  // A key with subkeys is refused, as on NT.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_ACCESS_DENIED);
  // The parent exists and only the last name is missing, which is told apart from the refusal
  // above.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tree\\Nothing"), ERROR_FILE_NOT_FOUND);
  // An empty subkey deletes the key itself; its handle then names a deleted key.
  HKEY child = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tree\\Child", 0, KEY_ALL_ACCESS, &child),
            ERROR_SUCCESS);
  // Deleting does not close the handle: it stays open, answers the write below with
  // ERROR_KEY_DELETED and still has to be closed.
  EXPECT_EQ(RegDeleteKeyA(child, ""), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(child, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2),
            ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
  // The same call that was refused above succeeds now that Child is gone.
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tree", 0, KEY_READ, &gone),
            ERROR_FILE_NOT_FOUND);
  // The empty path names the key itself, here a predefined root, which can't be deleted.
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, ""), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryKeys, DeleteTreeRemovesEverythingBelow) {
  HKEY k = Create(HKEY_CURRENT_USER, "Software\\Deep\\A\\B");
  RegSetValueExA(k, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  RegCloseKey(k);
  // Unlike RegDeleteKeyA, this takes a key that still has subkeys, and with a subkey named, that
  // key goes as well.
  EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Deep"), ERROR_SUCCESS);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Deep\\A", 0, KEY_READ, &gone),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryKeys, CloseOfNullOrClosedHandleGives6) {
  EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Close");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // RegCloseKey gets the handle by value and can't clear the variable, so this passes the stale
  // handle. Nothing is opened in between that could be given the same one.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  // A predefined key is not opened by the caller, yet closing it counts as success.
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(RegistryKeys, EnumerationIsSortedWithoutCaseAndEndsWith259) {
  HKEY parent = Create(HKEY_CURRENT_USER, "Software\\Enum");
  // Made out of order and in mixed case. Sorting by bytes would give ALPHA2, Alpha, Beta2, beta,
  // gamma, so the expected list fails unless case is ignored.
  for (const char* name : {"beta", "Alpha", "gamma", "ALPHA2", "Beta2"})
    RegCloseKey(Create(parent, name));
  EXPECT_EQ(Subkeys(parent),
            (std::vector<std::string>{"Alpha", "ALPHA2", "beta", "Beta2", "gamma"}));
  // Too short for the first name: "Alpha" needs 5 characters and a terminator, 6 bytes in all.
  char name[4];
  DWORD size = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &size, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  // Five subkeys have the indexes 0 to 4. Index 5 reports the end even though the buffer is as
  // short as before.
  EXPECT_EQ(RegEnumKeyA(parent, 5, name, sizeof name), ERROR_NO_MORE_ITEMS);
  char whole[16];
  EXPECT_EQ(RegEnumKeyA(parent, 4, whole, sizeof whole), ERROR_SUCCESS);
  EXPECT_STREQ(whole, "gamma");

  DWORD subkeys = 0, max_subkey = 0, values = 0, max_name = 0, max_data = 0;
  RegSetValueExA(parent, "LongerName", 0, REG_BINARY, reinterpret_cast<const BYTE*>("123"), 3);
  ASSERT_EQ(RegQueryInfoKeyA(parent, nullptr, nullptr, nullptr, &subkeys, &max_subkey, nullptr,
                             &values, &max_name, &max_data, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 5u);
  // Lengths leave out the terminator: 6 is "ALPHA2", and the 10 below is "LongerName". The data
  // length is the 3 bytes passed in, as the terminator of "123" was not among them.
  EXPECT_EQ(max_subkey, 6u);
  EXPECT_EQ(values, 1u);
  EXPECT_EQ(max_name, 10u);
  EXPECT_EQ(max_data, 3u);
  RegCloseKey(parent);
}

// A caller that asks only for the counts (whether a key is empty) gets them from a cheaper
// reading: they agree with the counts given beside the longest lengths as keys and values
// come and go.
TEST_F(RegistryKeys, QueryInfoKeyCountsAloneAgreeWithTheFullAnswer) {
  HKEY parent = Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Counted");
  // Asks twice, first with null for all the lengths and then with them, and holds both answers to
  // the same counts. An ASSERT that fails in here leaves only the lambda; the test itself goes on.
  const auto expect_counts = [&](DWORD want_subkeys, DWORD want_values) {
    // 99 matches no expected count, so a call that succeeds without writing the counts is noticed.
    // They are set back to 99 before the second call for the same reason.
    DWORD subkeys = 99, values = 99, max_subkey = 0, max_name = 0, max_data = 0;
    ASSERT_EQ(RegQueryInfoKeyA(parent, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                               &values, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, want_subkeys);
    EXPECT_EQ(values, want_values);
    subkeys = values = 99;
    ASSERT_EQ(RegQueryInfoKeyA(parent, nullptr, nullptr, nullptr, &subkeys, &max_subkey, nullptr,
                               &values, &max_name, &max_data, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, want_subkeys);
    EXPECT_EQ(values, want_values);
  };
  expect_counts(0, 0);
  for (const char* name : {"one", "two", "three"}) RegCloseKey(Create(parent, name));
  RegCloseKey(Create(parent, "two\\below"));  // a grandchild is not counted
  // The value with the empty name, the key's default one, counts like any other: with "Value" that
  // makes 2.
  RegSetValueExA(parent, "", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  RegSetValueExA(parent, "Value", 0, REG_DWORD, reinterpret_cast<const BYTE*>("\1\0\0\0"), 4);
  expect_counts(3, 2);
  EXPECT_EQ(RegDeleteKeyA(parent, "one"), ERROR_SUCCESS);
  // Set as "Value" and deleted as "value": value names are matched without case too.
  EXPECT_EQ(RegDeleteValueA(parent, "value"), ERROR_SUCCESS);
  expect_counts(2, 1);
  // With no subkey named, the key is emptied but kept, so the parent handle still answers the last
  // count. "two" goes together with its own subkey.
  EXPECT_EQ(RegDeleteTreeA(parent, nullptr), ERROR_SUCCESS);
  expect_counts(0, 0);
  RegCloseKey(parent);
}

TEST_F(RegistryKeys, PredefinedKeysNameTheirPlaces) {
  // HKCU is HKEY_USERS\<the user's SID>; HKCR is HKLM\SOFTWARE\Classes; HKCC the current
  // hardware profile.
  RegCloseKey(Create(HKEY_CURRENT_USER, "Software\\Where"));
  HKEY key = nullptr;
  const std::string user = platform::Machine().user_sid + "\\Software\\Where";
  EXPECT_EQ(RegOpenKeyExA(HKEY_USERS, user.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  RegCloseKey(Create(HKEY_CLASSES_ROOT, ".qvx"));
  // Made as ".qvx" through one root and found as ".QVX" through the other.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.QVX", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  RegCloseKey(Create(HKEY_CURRENT_CONFIG, "Display"));
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                          "SYSTEM\\CurrentControlSet\\Hardware Profiles\\Current\\Display", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(HKEY_PERFORMANCE_DATA, "x", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryKeys, OldCallsHandBackTheSameHandleForAnEmptyPath) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Old");
  HKEY same = nullptr;
  // Null here and "" below both mean the key itself. No second handle is made, so the key is
  // closed just once at the end; closing `same` as well would close it twice.
  EXPECT_EQ(RegOpenKeyA(key, nullptr, &same), ERROR_SUCCESS);
  EXPECT_EQ(same, key);
  EXPECT_EQ(RegCreateKeyA(key, "", &same), ERROR_SUCCESS);
  EXPECT_EQ(same, key);
  HKEY sub = nullptr;
  EXPECT_EQ(RegCreateKeyA(key, "New", &sub), ERROR_SUCCESS);
  EXPECT_NE(sub, key);
  RegCloseKey(sub);
  EXPECT_EQ(RegOpenKeyA(key, "New", &sub), ERROR_SUCCESS);
  RegCloseKey(sub);
  RegCloseKey(key);
}

TEST_F(RegistryKeys, ConnectRegistryReachesTheNetworksComputers) {
  HKEY remote = nullptr;
  EXPECT_EQ(RegConnectRegistryA("\\\\NOWHERE", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
  HKEY local = nullptr;
  // A null computer name stands for this machine.
  ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &local), ERROR_SUCCESS);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(local, "SOFTWARE\\Microsoft", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  RegCloseKey(local);
}

// Not on the fixture, because the computer has to be named in the machine's settings before the
// machine is made.
TEST(RegistryNetwork, ConnectRegistryOpensTheOtherComputersOwnRegistry) {
  platform::MachineInfo info;
  info.network_computers = {"PRINTSRV"};
  platform::testing::TestMachine machine(platform::FormatMachineIni(info));
  ASSERT_EQ(platform::Machine().network_computers.size(), 1u);
  HKEY remote = nullptr;
  // Asked for in lower case, though the settings say "PRINTSRV"; the directory checked below has
  // the spelling of the settings.
  ASSERT_EQ(RegConnectRegistryA("\\\\printsrv", HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(remote, "SOFTWARE\\OnlyThere", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  char name[64];
  DWORD size = sizeof name;
  HKEY cn = nullptr;
  ASSERT_EQ(RegOpenKeyExA(remote, "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
                          0, KEY_READ, &cn),
            ERROR_SUCCESS);
  ASSERT_EQ(
      RegQueryValueExA(cn, "ComputerName", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &size),
      ERROR_SUCCESS);
  EXPECT_STREQ(name, "PRINTSRV");
  RegCloseKey(cn);
  // The key was made through the remote handle and must not show up in the local registry, which
  // is a separate file.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\OnlyThere", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(std::filesystem::exists(machine.root() / "network" / "PRINTSRV" / "registry.db"));
  HKEY user = nullptr;
  // The computer is known, so the error is about the root: HKEY_CURRENT_USER can't be opened on
  // another computer.
  EXPECT_EQ(RegConnectRegistryA("PRINTSRV", HKEY_CURRENT_USER, &user), ERROR_INVALID_HANDLE);
  RegCloseKey(remote);
}

}  // namespace
