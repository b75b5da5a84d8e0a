/*
 * Checks what GetVersionExA and GetVersion report for the Windows version that a TestMachine
 * describes, either its default or one given as ini text. A test builds the machine first, then
 * writes the record size into dwOSVersionInfoSize, since that size selects the short or the
 * extended layout, and then calls the function. The tests cover both layouts, the NT and 9x
 * families, refused sizes and an injected fault.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/faults.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::testing::TestMachine;

TEST(OsVersion, DefaultMachineIsXpX64ServicePack2Workstation) {
  TestMachine machine;
  OSVERSIONINFOEXA info;
  // Filled with 0xCC so that a field the call leaves unwritten cannot pass for a correct zero
  // further down.
  std::memset(&info, 0xCC, sizeof info);
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info)));
  // The short record is 20 bytes of DWORDs plus 128 of text, 148; three WORDs and two BYTEs bring
  // the extended one to 156.
  EXPECT_EQ(info.dwOSVersionInfoSize, 156u);
  EXPECT_EQ(info.dwMajorVersion, 5u);
  EXPECT_EQ(info.dwMinorVersion, 2u);
  EXPECT_EQ(info.dwBuildNumber, 3790u);
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
  EXPECT_STREQ(info.szCSDVersion, "Service Pack 2");
  // The rest of the text field is zeroed, as Windows leaves it.
  EXPECT_EQ(info.szCSDVersion[127], 0);
  EXPECT_EQ(info.wServicePackMajor, 2);
  EXPECT_EQ(info.wServicePackMinor, 0);
  EXPECT_EQ(info.wProductType, VER_NT_WORKSTATION);
  EXPECT_EQ(info.wSuiteMask & VER_SUITE_SINGLEUSERTS, VER_SUITE_SINGLEUSERTS);
  // The build sits in the high word, the minor version in the second byte and the major in the
  // lowest: 0x0ECE0205 here.
  EXPECT_EQ(GetVersion(), (3790u << 16) | (2u << 8) | 5u);
}

TEST(OsVersion, ShortRecordIsFilledWithoutTouchingWhatFollows) {
  TestMachine machine;
  struct {
    OSVERSIONINFOA info;
    // Eight bytes is just what the extended record adds, so filling the wrong layout would
    // overwrite these.
    unsigned char after[8];
  } block;
  std::memset(&block, 0xCC, sizeof block);
  block.info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  ASSERT_TRUE(GetVersionExA(&block.info));
  EXPECT_EQ(block.info.dwBuildNumber, 3790u);
  EXPECT_STREQ(block.info.szCSDVersion, "Service Pack 2");
  for (unsigned char c : block.after) EXPECT_EQ(c, 0xCC);
}

TEST(OsVersion, VistaServicePack1FromMachineIni) {
  TestMachine machine(
      "[Windows]\nVersion=6.0.6001\nServicePack=Service Pack 1\nProductType=Workstation\n");
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info)));
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 0u);
  EXPECT_EQ(info.dwBuildNumber, 6001u);
  EXPECT_STREQ(info.szCSDVersion, "Service Pack 1");
  // The ini has no separate key for this number, only the text "Service Pack 1".
  EXPECT_EQ(info.wServicePackMajor, 1);
  EXPECT_EQ(info.wProductType, VER_NT_WORKSTATION);
}

TEST(OsVersion, ServerAndNoServicePack) {
  TestMachine machine("[Windows]\nVersion=5.2.3790\nServicePack=\nProductType=Server\n");
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info)));
  EXPECT_EQ(info.wProductType, VER_NT_SERVER);
  EXPECT_STREQ(info.szCSDVersion, "");
  EXPECT_EQ(info.wServicePackMajor, 0);
}

TEST(OsVersion, Windows98KnowsOnlyTheShortRecord) {
  TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack= A\n");
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_WINDOWS));
  EXPECT_EQ(info.dwMajorVersion, 4u);
  EXPECT_EQ(info.dwMinorVersion, 10u);
  EXPECT_EQ(LOWORD(info.dwBuildNumber), 2222);
  // On the 9x family the high word of the build repeats the version: major 4 and minor 10 give
  // 0x040A.
  EXPECT_EQ(HIWORD(info.dwBuildNumber), 0x040A);
  // The top bit of GetVersion marks the 9x family.
  EXPECT_NE(GetVersion() & 0x80000000u, 0u);

  OSVERSIONINFOEXA ex{};
  ex.dwOSVersionInfoSize = sizeof ex;
  EXPECT_FALSE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&ex)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(OsVersion, AnyOtherSizeIsRefusedAndNothingWritten) {
  TestMachine machine;
  // Includes the neighbours of both accepted sizes, 148 and 156.
  for (DWORD size : {0u, 1u, 147u, 149u, 155u, 157u, 300u}) {
    OSVERSIONINFOEXA info;
    std::memset(&info, 0xCC, sizeof info);
    info.dwOSVersionInfoSize = size;
    SetLastError(0);
    EXPECT_FALSE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info))) << size;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << size;
    EXPECT_EQ(info.dwMajorVersion, 0xCCCCCCCCu) << size;
  }
  EXPECT_FALSE(GetVersionExA(nullptr));
}

TEST(OsVersion, FaultSwitch) {
  TestMachine machine;
  // The fault hits one call only, so the second call below succeeds with the scope still open.
  platform::FaultScope fault("GetVersionExA", 1, ERROR_ACCESS_DENIED);
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  EXPECT_FALSE(GetVersionExA(&info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(GetVersionExA(&info));
}

}  // namespace
