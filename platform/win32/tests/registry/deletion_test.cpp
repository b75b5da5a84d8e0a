// Deleting keys of many values and trees of many keys: nothing of them is found again, not even
// under a key of the same name made afterwards, and once the registry is closed nothing of them
// is left in registry.db. Access lists set on a key govern the keys below it at the next call.
#include <gtest/gtest.h>

#include <string>

#include <sqlite3.h>

#include "aclapi.h"
#include "platform/machine.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

HKEY Create(const std::string& path) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS)
      << path;
  return key;
}

void SetValues(HKEY key, int count) {
  for (int v = 0; v < count; ++v) {
    const std::string name = "v" + std::to_string(v);
    const DWORD data = static_cast<DWORD>(v);
    ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                             sizeof data),
              ERROR_SUCCESS);
  }
}

// A key of `values` values with two subkeys of as many, below "Software\<name>".
void MakeTree(const std::string& name, int values) {
  for (const char* below : {"", "\\A", "\\A\\B"}) {
    HKEY key = Create("Software\\" + name + below);
    SetValues(key, values);
    RegCloseKey(key);
  }
}

struct Counts {
  DWORD subkeys = 0;
  DWORD values = 0;
};

Counts CountsOf(const std::string& path) {
  HKEY key = nullptr;
  Counts counts;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &counts.subkeys, nullptr, nullptr,
                             &counts.values, nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  return counts;
}

long long Count(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  long long count = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return count;
}

// Few values go with their key at once; many are left for the close of the file.
class DeletedTree : public ::testing::TestWithParam<int> {};

TEST_P(DeletedTree, IsNotFoundAgainAndLeavesNothingOnceClosed) {
  platform::testing::TestMachine machine;
  MakeTree("Deleted", GetParam());
  MakeTree("Kept", 3);
  ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Deleted"), ERROR_SUCCESS);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Deleted\\A", 0, KEY_READ, &gone),
            ERROR_FILE_NOT_FOUND);
  // A key of the same name made afterwards starts empty.
  RegCloseKey(Create("Software\\Deleted"));
  EXPECT_EQ(CountsOf("Software\\Deleted").values, 0u);
  EXPECT_EQ(CountsOf("Software\\Deleted").subkeys, 0u);
  EXPECT_EQ(CountsOf("Software\\Kept").values, 3u);
  EXPECT_EQ(CountsOf("Software\\Kept\\A\\B").values, 3u);

  platform::ResetMachine();  // the file's last store closes
  const auto file = machine.root() / "registry.db";
  EXPECT_EQ(Count(file, "SELECT count(*) FROM vals WHERE key NOT IN (SELECT id FROM keys)"), 0);
  EXPECT_EQ(Count(file, "SELECT count(*) FROM dropped"), 0);
  EXPECT_EQ(CountsOf("Software\\Kept\\A").values, 3u);
}

INSTANTIATE_TEST_SUITE_P(Values, DeletedTree, ::testing::Values(0, 5, 1500));

TEST(RegistryDeletion, DeleteTreeWithoutSubkeyEmptiesTheKeyOfManyValuesAndKeepsIt) {
  platform::testing::TestMachine machine;
  MakeTree("Emptied", 1500);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Emptied", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteTreeA(key, nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(CountsOf("Software\\Emptied").values, 0u);
  EXPECT_EQ(CountsOf("Software\\Emptied").subkeys, 0u);
}

TEST(RegistryDeletion, AListSetOnAKeyGovernsTheKeysBelowAtTheNextCall) {
  platform::testing::TestMachine machine;
  RegCloseKey(Create("Software\\Parent\\Child"));
  HKEY child = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Parent\\Child", 0, KEY_READ, &child),
            ERROR_SUCCESS);
  RegCloseKey(child);
  ACL acl;
  ASSERT_TRUE(InitializeAcl(&acl, sizeof acl, ACL_REVISION));
  SECURITY_DESCRIPTOR sd;
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  ASSERT_TRUE(SetSecurityDescriptorDacl(&sd, TRUE, &acl, FALSE));
  HKEY parent = Create("Software\\Parent");
  ASSERT_EQ(RegSetKeySecurity(parent, DACL_SECURITY_INFORMATION, &sd), ERROR_SUCCESS);
  RegCloseKey(parent);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Parent\\Child", 0, KEY_READ, &child),
            ERROR_ACCESS_DENIED);
}

}  // namespace
