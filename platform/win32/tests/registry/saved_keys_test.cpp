// Saved keys: RegSaveKeyA to a file on the machine, RegRestoreKeyA over another key, and
// RegLoadKeyA / RegUnLoadKeyA below HKEY_USERS with the changes written back.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failure
// the caller gets whatever handle was set, initially null. The caller closes the key.
HKEY Create(HKEY parent, const char* path) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  return key;
}

// The result keeps the stored NUL, so a value "1" compares equal to std::string("1", 2). Any query
// error, including data above 64 bytes, reads as "<no value>", while a key that cannot be opened
// reads as "<no key>".
std::string ReadSz(HKEY root, const char* path, const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key)) return "<no key>";
  char data[64];
  DWORD size = sizeof data;
  const LONG e =
      RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  return e ? "<no value>" : std::string(data, size);
}

TEST(SavedKeys, SaveRestoreLoadUnload) {
  platform::testing::TestMachine machine;
  HKEY source = Create(HKEY_CURRENT_USER, "Software\\Source");
  RegSetValueExA(source, "top", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
  HKEY child = Create(source, "Child");
  RegSetValueExA(child, "deep", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 2);
  RegCloseKey(child);
  ASSERT_EQ(RegSaveKeyA(source, "C:\\saved.key", nullptr), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(machine.drive('C') / "saved.key"));
  // Saving does not overwrite: the file from the call above makes the same call fail.
  EXPECT_EQ(RegSaveKeyA(source, "C:\\saved.key", nullptr), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(RegSaveKeyA(source, "C:\\No Folder\\saved.key", nullptr), ERROR_PATH_NOT_FOUND);
  RegCloseKey(source);

  // Restoring replaces what the target held.
  HKEY target = Create(HKEY_CURRENT_USER, "Software\\Target");
  RegSetValueExA(target, "old", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  // Only the key is wanted, so its handle is closed at once.
  RegCloseKey(Create(target, "OldChild"));
  ASSERT_EQ(RegRestoreKeyA(target, "C:\\saved.key", 0), ERROR_SUCCESS);
  RegCloseKey(target);
  EXPECT_EQ(ReadSz(HKEY_CURRENT_USER, "Software\\Target", "top"), std::string("1", 2));
  EXPECT_EQ(ReadSz(HKEY_CURRENT_USER, "Software\\Target\\Child", "deep"), std::string("2", 2));
  EXPECT_EQ(ReadSz(HKEY_CURRENT_USER, "Software\\Target", "old"), "<no value>");
  EXPECT_EQ(ReadSz(HKEY_CURRENT_USER, "Software\\Target\\OldChild", "x"), "<no key>");
  // The target handle was closed above, and that error is reported rather than the missing file.
  EXPECT_EQ(RegRestoreKeyA(target, "C:\\missing.key", 0), ERROR_INVALID_HANDLE);

  // The hive's own top key appears under the name given here, so "Child" is found directly below
  // "Mounted".
  ASSERT_EQ(RegLoadKeyA(HKEY_USERS, "Mounted", "C:\\saved.key"), ERROR_SUCCESS);
  EXPECT_EQ(ReadSz(HKEY_USERS, "Mounted\\Child", "deep"), std::string("2", 2));
  HKEY mounted = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_USERS, "Mounted", 0, KEY_ALL_ACCESS, &mounted), ERROR_SUCCESS);
  RegSetValueExA(mounted, "added", 0, REG_SZ, reinterpret_cast<const BYTE*>("3"), 2);
  // Has to come before the unload, since Windows refuses to unload a hive while a key in it is
  // open.
  RegCloseKey(mounted);
  // HKEY_CURRENT_USER is not a root that takes a hive.
  EXPECT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "X", "C:\\saved.key"), ERROR_INVALID_PARAMETER);
  ASSERT_EQ(RegUnLoadKeyA(HKEY_USERS, "Mounted"), ERROR_SUCCESS);
  EXPECT_EQ(ReadSz(HKEY_USERS, "Mounted", "top"), "<no key>");
  // The first unload removed the hive, so there is nothing left to unload under this name.
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, "Mounted"), ERROR_INVALID_PARAMETER);
  // Loading the file under another name shows that "added" was written to it by the unload, and
  // that the mount name is not tied to the file.
  ASSERT_EQ(RegLoadKeyA(HKEY_USERS, "Again", "C:\\saved.key"), ERROR_SUCCESS);
  EXPECT_EQ(ReadSz(HKEY_USERS, "Again", "added"), std::string("3", 2));
  EXPECT_EQ(RegUnLoadKeyA(HKEY_USERS, "Again"), ERROR_SUCCESS);
  EXPECT_EQ(RegLoadKeyA(HKEY_USERS, "Bad", "C:\\nothing.key"), ERROR_FILE_NOT_FOUND);
}

}  // namespace
