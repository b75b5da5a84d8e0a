/*
 * Covers the translation of paths between Windows and the host's file system. FullPath works out
 * the full Windows form of a path, Resolve goes on to match it against the files that exist and
 * gives the host path, and FromHost maps a host path back. FullPath and Resolve return a Win32
 * error code, 0 for success, and deliver the result through a pointer. The drives, shares and
 * current directory belong to the machine, so a TestMachine comes first in each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/paths.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace paths = platform::paths;
using platform::testing::TestMachine;

TEST(FullPath, NormalisesAsWindowsDoes) {
  TestMachine machine;
  // The relative cases depend on this: "C:", "C:x.txt" and "system32\x" start from it, while
  // "\Temp" takes only its drive.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\WINDOWS"));
  // The less obvious cases: ".." stops at the root, so "C:\..\..\a" is "C:\a"; dots and spaces at
  // the end of a component are dropped, so "a. " is "a" and "b.." is "b".
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C:\\a\\b", "C:\\a\\b"},
      {"c:/a/b/", "C:\\a\\b"},
      {"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
      {"C:\\..\\..\\a", "C:\\a"},
      {"C:\\a. \\b..", "C:\\a\\b"},
      {"C:", "C:\\WINDOWS"},
      {"C:x.txt", "C:\\WINDOWS\\x.txt"},
      {"system32\\x", "C:\\WINDOWS\\system32\\x"},
      {"\\Temp", "C:\\Temp"},
      {"C:\\", "C:\\"},
      {"\\\\?\\C:\\a", "C:\\a"},
  };
  for (const Case& c : cases) {
    std::string full;
    EXPECT_EQ(paths::FullPath(c.in, &full), 0u) << c.in;
    EXPECT_EQ(full, c.out) << c.in;
  }
}

TEST(FullPath, RefusesWhatWindowsRefuses) {
  TestMachine machine;
  std::string full;
  for (const char* bad :
       {"C:\\a<b", "C:\\a>b", "C:\\a|b", "C:\\a\"b", "C:\\a\\b:c", "C:\\a?", "C:\\*"})
    EXPECT_EQ(paths::FullPath(bad, &full), static_cast<DWORD>(ERROR_INVALID_NAME)) << bad;
  // The third argument lets wildcards through, as a search pattern needs; without it the same
  // characters are refused above.
  EXPECT_EQ(paths::FullPath("C:\\a\\*.txt", &full, true), 0u);
  // The syntax is right but the default machine has no drive Q, so the error speaks of the path
  // and not of the name.
  EXPECT_EQ(paths::FullPath("Q:\\x", &full), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(paths::FullPath("\\\\server\\share\\x", &full), static_cast<DWORD>(ERROR_BAD_NETPATH));
  EXPECT_EQ(paths::FullPath("", &full), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(Resolve, MatchesEveryComponentWithoutCase) {
  TestMachine machine;
  // Made directly on the host in mixed case, so the differently written queries below must be
  // matched against the real names.
  std::filesystem::create_directories(machine.drive('C') / "Temp" / "Sub");
  std::ofstream(machine.drive('C') / "Temp" / "Sub" / "A.TXT") << "x";

  paths::Resolved r;
  ASSERT_EQ(paths::Resolve("c:\\temp\\SUB\\a.txt", &r), 0u);
  EXPECT_TRUE(r.exists);
  EXPECT_FALSE(r.is_directory);
  // The full path takes the spelling found on disk, not the one asked for.
  EXPECT_EQ(r.full, "C:\\Temp\\Sub\\A.TXT");
  EXPECT_EQ(r.host, machine.drive('C') / "Temp" / "Sub" / "A.TXT");

  // A missing file is not an error: the result says where it would be made, with the folder
  // spelled as on disk and the new name as given.
  ASSERT_EQ(paths::Resolve("C:\\TEMP\\new.txt", &r), 0u);
  EXPECT_FALSE(r.exists);
  EXPECT_TRUE(r.parent_exists);
  EXPECT_EQ(r.host, machine.drive('C') / "Temp" / "new.txt");

  // Still 0 with the folder missing too; callers must look at parent_exists to tell the cases
  // apart.
  ASSERT_EQ(paths::Resolve("C:\\nope\\new.txt", &r), 0u);
  EXPECT_FALSE(r.exists);
  EXPECT_FALSE(r.parent_exists);

  // A file cannot hold anything.
  ASSERT_EQ(paths::Resolve("C:\\Temp\\Sub\\a.txt\\x", &r), 0u);
  EXPECT_FALSE(r.exists);
  EXPECT_FALSE(r.parent_exists);
}

TEST(Resolve, NonAsciiNamesFoldAndMapToUtf8) {
  TestMachine machine;
  // The host name is UTF-8, while the query and the result are in the machine's code page, where
  // \xC9 is the capital and \xE9 the small letter.
  std::filesystem::create_directories(machine.drive('C') / "Dossier Été");
  paths::Resolved r;
  ASSERT_EQ(paths::Resolve("C:\\DOSSIER \xC9T\xC9", &r), 0u);  // "ÉTÉ" in Windows-1252
  EXPECT_TRUE(r.exists);
  EXPECT_EQ(r.full, "C:\\Dossier \xC9t\xE9");
}

TEST(Resolve, SharesTheMachineDefines) {
  TestMachine machine("[Shares]\nShare1=\\\\SERVER\\Drivers\n");
  paths::Resolved r;
  ASSERT_EQ(paths::Resolve("\\\\server\\drivers\\x.inf", &r), 0u);
  EXPECT_EQ(r.host, machine.root() / "shares" / "SERVER" / "Drivers" / "x.inf");
  // The test made no folder for the share, so the machine must have made it from the ini line.
  EXPECT_TRUE(r.parent_exists);
  EXPECT_EQ(paths::FromHost(r.host).value_or(""), "\\\\SERVER\\Drivers\\x.inf");
}

TEST(FromHost, MapsDriveFoldersBack) {
  TestMachine machine;
  EXPECT_EQ(paths::FromHost(machine.drive('C') / "WINDOWS" / "system32").value_or(""),
            "C:\\WINDOWS\\system32");
  EXPECT_EQ(paths::FromHost(machine.drive('C')).value_or(""), "C:\\");
  // A host path outside the machine has no Windows name, so the result is empty.
  EXPECT_FALSE(paths::FromHost("/etc/passwd").has_value());
}

TEST(CurrentDirectory, SetAndGetFollowWindowsRules) {
  TestMachine machine;
  EXPECT_TRUE(SetCurrentDirectoryA("c:\\windows\\SYSTEM32"));
  char buffer[MAX_PATH];
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), strlen("C:\\WINDOWS\\system32"));
  EXPECT_STREQ(buffer, "C:\\WINDOWS\\system32");
  // Too small a buffer returns the size needed with the NUL, 19 + 1 = 20; success returns the 19
  // characters alone.
  EXPECT_EQ(GetCurrentDirectoryA(4, buffer), strlen("C:\\WINDOWS\\system32") + 1);

  EXPECT_FALSE(SetCurrentDirectoryA("C:\\missing"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // Only the last component missing gives "file not found"; a missing folder on the way gives
  // "path not found".
  EXPECT_FALSE(SetCurrentDirectoryA("C:\\missing\\deeper"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}
