/*
 * Checks the folders the spooler reports for printer drivers and print processors, by environment
 * name and by Windows family. The calls follow the size-first protocol: `needed` gets the byte
 * count with the terminator, whether the buffer was large enough or not.
 */
#include <gtest/gtest.h>

#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winspool.h"

using platform::testing::TestMachine;

TEST(SpoolerFolders, PerEnvironmentWithTheSizeFirstProtocol) {
  TestMachine machine;
  struct Case {
    const char* environment;
    const char* drivers;
    const char* processors;
  } cases[] = {
      {nullptr, "C:\\WINDOWS\\system32\\spool\\drivers\\x64",
       "C:\\WINDOWS\\system32\\spool\\prtprocs\\x64"},
      {"Windows NT x86", "C:\\WINDOWS\\system32\\spool\\drivers\\W32X86",
       "C:\\WINDOWS\\system32\\spool\\prtprocs\\W32X86"},
      {"windows x64", "C:\\WINDOWS\\system32\\spool\\drivers\\x64",
       "C:\\WINDOWS\\system32\\spool\\prtprocs\\x64"},
  };
  for (const Case& c : cases) {
    BYTE buffer[MAX_PATH];
    DWORD needed = 0;
    LPSTR env = const_cast<LPSTR>(c.environment);
    ASSERT_TRUE(GetPrinterDriverDirectoryA(nullptr, env, 1, buffer, sizeof buffer, &needed));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), c.drivers);
    EXPECT_EQ(needed, strlen(c.drivers) + 1);
    ASSERT_TRUE(GetPrintProcessorDirectoryA(nullptr, env, 1, buffer, sizeof buffer, &needed));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), c.processors);
  }

  BYTE small[4];
  DWORD needed = 0;
  EXPECT_FALSE(GetPrinterDriverDirectoryA(nullptr, nullptr, 1, small, sizeof small, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The path has 37 characters, so 38 bytes are needed and the 4-byte buffer is refused.
  EXPECT_EQ(needed, strlen("C:\\WINDOWS\\system32\\spool\\drivers\\x64") + 1);
  // The buffer is still too small here and in the next call, yet the environment and the level are
  // what get reported: they are checked before the size.
  EXPECT_FALSE(
      GetPrinterDriverDirectoryA(nullptr, const_cast<LPSTR>("Windows Mars"), 1, small, 4, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ENVIRONMENT));
  EXPECT_FALSE(GetPrinterDriverDirectoryA(nullptr, nullptr, 2, small, 4, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_LEVEL));
}

// In the 9x family drivers have no folder per environment; the path is the SYSTEM folder itself.
TEST(SpoolerFolders, TheWindows95FamilyUsesTheSystemFolder) {
  TestMachine machine("[Windows]\nVersion=4.90.3000\nFamily=9x\nServicePack=\n");
  BYTE buffer[MAX_PATH];
  DWORD needed = 0;
  ASSERT_TRUE(GetPrinterDriverDirectoryA(nullptr, nullptr, 1, buffer, sizeof buffer, &needed));
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "C:\\WINDOWS\\SYSTEM");
}
