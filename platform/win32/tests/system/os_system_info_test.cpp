/*
 * Checks what the Windows calls for processor, memory, computer name and user name report about a
 * test machine. Each test first builds a TestMachine, either with its defaults or from a few lines
 * of INI text. The calls take no machine argument and answer for the current one, so the machine
 * has to be declared before them and stay in scope. Failing calls are checked by result and, in
 * most cases, by last error; the name calls also write back the size they need.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::testing::TestMachine;

std::string Env(const char* name) {
  char buffer[MAX_PATH] = {};
  DWORD n = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  return n ? std::string(buffer, n) : std::string("<none>");
}

TEST(OsSystemInfo, DefaultMachineIsX64WithBothProgramFiles) {
  TestMachine machine;
  SYSTEM_INFO info;
  // Filled with a non-zero pattern so that a field the call fails to write shows up as a wrong
  // value instead of passing as zero.
  std::memset(&info, 0xCC, sizeof info);
  GetSystemInfo(&info);
  EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
  // Repeats the check with the number itself, so a wrong definition of the constant would be
  // caught too.
  EXPECT_EQ(info.wProcessorArchitecture, 9);
  EXPECT_EQ(info.dwNumberOfProcessors, 2u);
  // The mask has one bit per processor: two processors give binary 11, which is 3.
  EXPECT_EQ(info.dwActiveProcessorMask, 3u);
  EXPECT_EQ(info.dwPageSize, 4096u);
  EXPECT_EQ(info.dwAllocationGranularity, 65536u);
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(info.lpMaximumApplicationAddress), 0x7FFFFFEFFFFull);

  SYSTEM_INFO native{};
  GetNativeSystemInfo(&native);
  EXPECT_EQ(native.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);

  EXPECT_EQ(Env("ProgramFiles"), "C:\\Program Files");
  EXPECT_EQ(Env("ProgramFiles(x86)"), "C:\\Program Files (x86)");
}

TEST(OsSystemInfo, ThirtyTwoBitMachineIsIntelWithOneProgramFiles) {
  // Bits=32 is what changes the architecture and removes the second Program Files variable;
  // Processors=1 brings the mask down to 1.
  TestMachine machine(
      "[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 3\nBits=32\n"
      "[Computer]\nProcessors=1\n");
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL);
  EXPECT_EQ(info.dwNumberOfProcessors, 1u);
  EXPECT_EQ(info.dwActiveProcessorMask, 1u);
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(info.lpMaximumApplicationAddress), 0x7FFEFFFFull);
  EXPECT_EQ(Env("ProgramFiles"), "C:\\Program Files");
  EXPECT_EQ(Env("ProgramFiles(x86)"), "<none>");
}

TEST(OsSystemInfo, NeverUnderWow64) {
  TestMachine machine;
  // Starts as TRUE so that the call has to write FALSE for the check to pass.
  BOOL wow = TRUE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow));
  EXPECT_FALSE(wow);
  EXPECT_FALSE(IsWow64Process(reinterpret_cast<HANDLE>(0x7654), &wow));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(OsSystemInfo, MemoryFromMachineIni) {
  TestMachine machine("[Computer]\nMemoryMB=512\nAvailableMemoryMB=128\n");
  MEMORYSTATUS status{};
  GlobalMemoryStatus(&status);
  // The structure was zeroed, so this call fills in the length itself. The Ex version below
  // instead needs the caller to set it first.
  EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
  EXPECT_EQ(status.dwTotalPhys, 512ull << 20);
  EXPECT_EQ(status.dwAvailPhys, 128ull << 20);
  // The load is the share in use, in percent: (512 - 128) / 512 = 75.
  EXPECT_EQ(status.dwMemoryLoad, 75u);
  EXPECT_GE(status.dwTotalPageFile, status.dwTotalPhys);
  EXPECT_LE(status.dwAvailVirtual, status.dwTotalVirtual);
  // The whole-MB figure the utilities compute from it.
  EXPECT_EQ(status.dwTotalPhys >> 20, 512u);

  MEMORYSTATUSEX ex{};
  ex.dwLength = sizeof ex;
  ASSERT_TRUE(GlobalMemoryStatusEx(&ex));
  EXPECT_EQ(ex.ullTotalPhys, 512ull << 20);
  EXPECT_EQ(ex.ullAvailPhys, 128ull << 20);
  EXPECT_EQ(ex.ullAvailExtendedVirtual, 0u);

  MEMORYSTATUSEX wrong{};
  // The length of the older structure doesn't fit this call, which must refuse it.
  wrong.dwLength = sizeof(MEMORYSTATUS);
  EXPECT_FALSE(GlobalMemoryStatusEx(&wrong));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(OsNames, ComputerNameAndShortBuffer) {
  TestMachine machine("[Computer]\nName=office-7\n");
  char buffer[16];
  DWORD size = sizeof buffer;
  ASSERT_TRUE(GetComputerNameA(buffer, &size));
  // The name is reported in upper case although the INI text has it in lower case.
  EXPECT_STREQ(buffer, "OFFICE-7");
  // On success the size leaves out the NUL: "OFFICE-7" has 8 characters.
  EXPECT_EQ(size, 8u);

  // A buffer that holds the name but not its NUL is too short.
  std::memset(buffer, 'x', sizeof buffer);
  size = 8;
  EXPECT_FALSE(GetComputerNameA(buffer, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
  // On failure the size does count the NUL, 8 + 1 = 9, so the caller can retry with it. The buffer
  // is left untouched.
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(buffer[0], 'x');

  // A null buffer with size 0 is a way to ask for the needed size.
  size = 0;
  EXPECT_FALSE(GetComputerNameA(nullptr, &size));
  EXPECT_EQ(size, 9u);
  size = 9;
  EXPECT_TRUE(GetComputerNameA(buffer, &size));
}

TEST(OsNames, UserNameCountsItsNul) {
  TestMachine machine("[User]\nName=Margit\n");
  char buffer[514];
  DWORD size = sizeof buffer;
  ASSERT_TRUE(GetUserNameA(buffer, &size));
  EXPECT_STREQ(buffer, "Margit");
  // Unlike the computer name, the user name's size includes the NUL on success too: 6 + 1 = 7.
  EXPECT_EQ(size, 7u);
  size = 6;
  EXPECT_FALSE(GetUserNameA(buffer, &size));
  // The error for a short buffer also differs from GetComputerNameA, which gives
  // ERROR_BUFFER_OVERFLOW.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(size, 7u);
}

TEST(OsNames, FaultSwitch) {
  TestMachine machine;
  // Only the first call fails; the second succeeds with the scope still open.
  platform::FaultScope fault("GetComputerNameA", 1, ERROR_NOT_ENOUGH_MEMORY);
  char buffer[16];
  DWORD size = sizeof buffer;
  EXPECT_FALSE(GetComputerNameA(buffer, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_TRUE(GetComputerNameA(buffer, &size));
}

}  // namespace
