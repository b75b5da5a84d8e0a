// Saved keys take the backup and restore privileges, which only an administrator's full token
// holds; a hive may be loaded below a handle opened on the root of HKEY_USERS or HKLM.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Saves HKCU\Software\Source (one value) to C:\saved.key as an administrator.
void SaveAsAdministrator(platform::testing::TestMachine& machine) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Source", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "top", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
  ASSERT_EQ(RegSaveKeyA(key, "C:\\saved.key", nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
  (void)machine;
}

TEST(SavedKeyPrivileges, AUserAndAFilteredAdministratorHoldNeither) {
  for (const char* user :
       {"[User]\nAdministrator=no\n",
        "[Windows]\nVersion=6.0.6002\n[User]\nAdministrator=yes\nElevated=no\n"}) {
    platform::testing::TestMachine machine;
    SaveAsAdministrator(machine);
    std::ofstream(machine.root() / "machine.ini", std::ios::trunc) << user;
    platform::ResetMachine();

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Source", 0, KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS)
        << user;
    EXPECT_EQ(RegSaveKeyA(key, "C:\\other.key", nullptr), ERROR_PRIVILEGE_NOT_HELD) << user;
    EXPECT_FALSE(std::filesystem::exists(machine.drive('C') / "other.key")) << user;
    EXPECT_EQ(RegRestoreKeyA(key, "C:\\saved.key", 0), ERROR_PRIVILEGE_NOT_HELD) << user;
    RegCloseKey(key);
    EXPECT_EQ(RegLoadKeyA(HKEY_USERS, "Mounted", "C:\\saved.key"), ERROR_PRIVILEGE_NOT_HELD)
        << user;
    EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, "Mounted"), ERROR_PRIVILEGE_NOT_HELD) << user;
    // The handle is checked first, as Windows does.
    EXPECT_EQ(RegSaveKeyA(reinterpret_cast<HKEY>(0x1234), "C:\\x.key", nullptr),
              ERROR_INVALID_HANDLE);
  }
}

TEST(SavedKeyPrivileges, TheNineXFamilyKnowsNoPrivileges) {
  platform::testing::TestMachine machine(
      "[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n[User]\nAdministrator=no\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Source", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSaveKeyA(key, "C:\\saved.key", nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(SavedKeyPrivileges, AHandleOnARootTakesAHive) {
  platform::testing::TestMachine machine;
  SaveAsAdministrator(machine);
  for (HKEY root : {HKEY_USERS, HKEY_LOCAL_MACHINE}) {
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExA(root, "", 0, KEY_ALL_ACCESS, &opened), ERROR_SUCCESS);
    ASSERT_EQ(RegLoadKeyA(opened, "Mounted", "C:\\saved.key"), ERROR_SUCCESS);
    HKEY mounted = nullptr;
    ASSERT_EQ(RegOpenKeyExA(root, "Mounted", 0, KEY_READ, &mounted), ERROR_SUCCESS);
    RegCloseKey(mounted);
    // Unloaded through the predefined handle as well: the same root.
    EXPECT_EQ(RegUnLoadKeyA(root, "Mounted"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "Mounted", 0, KEY_READ, &mounted), ERROR_FILE_NOT_FOUND);
    RegCloseKey(opened);
  }
  // A key below a root is not one.
  HKEY software = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS, &software),
            ERROR_SUCCESS);
  EXPECT_EQ(RegLoadKeyA(software, "Mounted", "C:\\saved.key"), ERROR_INVALID_PARAMETER);
  RegCloseKey(software);
}

}  // namespace
