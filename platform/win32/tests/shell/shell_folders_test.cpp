/*
 * Checks how special folders turn into paths, through an item-id list and directly by folder
 * number. Each test first builds its own TestMachine, because the shell and registry calls after
 * it are answered from that machine. The second test also rewrites a registry entry and expects
 * the next lookup to return the new value, so a path kept from an earlier lookup would fail it.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_machine.h"
#include "shlobj.h"
#include "windows.h"

using platform::testing::TestMachine;

TEST(SpecialFolders, ItemListsCarryTheFolderAndFreeWithCoTaskMemFree) {
  TestMachine machine;
  LPITEMIDLIST list = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &list), S_OK);
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetPathFromIDListA(list, path));
  EXPECT_STREQ(path, "C:\\Documents and Settings\\Owner\\My Documents");
  CoTaskMemFree(list);

  // The list variable still holds the freed pointer, so the null check below proves that a failed
  // call clears its output.
  EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, 0x7F, &list), E_INVALIDARG);
  EXPECT_EQ(list, nullptr);
  // Well formed as a list: one item of 8 bytes, counting its own two size bytes, then a zero
  // terminator. Only its content is unknown.
  const BYTE foreign[] = {8, 0, 'A', 'B', 'C', 'D', 'E', 0, 0, 0};
  EXPECT_FALSE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(foreign), path));
}

TEST(SpecialFolders, FolderPathsFollowTheRegistry) {
  TestMachine machine;
  struct Case {
    int csidl;
    const char* path;
  } cases[] = {
      {CSIDL_COMMON_APPDATA, "C:\\Documents and Settings\\All Users\\Application Data"},
      {CSIDL_COMMON_PROGRAMS, "C:\\Documents and Settings\\All Users\\Start Menu\\Programs"},
      {CSIDL_SENDTO, "C:\\Documents and Settings\\Owner\\SendTo"},
      {CSIDL_PROGRAM_FILES, "C:\\Program Files"},
      {CSIDL_PROGRAM_FILESX86, "C:\\Program Files (x86)"},
      {CSIDL_SYSTEM, "C:\\WINDOWS\\system32"},
  };
  for (const Case& c : cases) {
    char path[MAX_PATH];
    EXPECT_EQ(SHGetFolderPathA(nullptr, c.csidl, nullptr, SHGFP_TYPE_CURRENT, path), S_OK)
        << c.csidl;
    EXPECT_STREQ(path, c.path);
  }

  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER,
                          "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                          0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  const char moved[] = "D:\\Docs";
  // sizeof counts the closing NUL, as REG_SZ data should: 7 characters and the NUL make 8 bytes.
  RegSetValueExA(key, "Personal", 0, REG_SZ, reinterpret_cast<const BYTE*>(moved), sizeof moved);
  RegCloseKey(key);
  char path[MAX_PATH];
  EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, path), S_OK);
  EXPECT_STREQ(path, "D:\\Docs");
}
