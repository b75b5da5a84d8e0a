// msiexec.exe on every machine, where the registry's "InstallerLocation" says it is: the exit
// code a package names, a package that cannot be read, and a command line without a package.
#include "platform/testing/test_machine.h"
#include "programs_fixture.h"

namespace programs_test {
namespace {

// The tests look up the installer's folder in the registry, then run msiexec on small text files
// standing as packages and compare exit codes.
constexpr const char kInstallerKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Installer";

std::string InstallerLocation() {
  char value[MAX_PATH] = {};
  // One byte less than the buffer, so the zero-filled last byte always ends the string even if the
  // stored value has no null.
  DWORD size = sizeof value - 1;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstallerKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return "<no key>";
  const LONG error = RegQueryValueExA(key, "InstallerLocation", nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  // The bracketed texts can't equal a folder, so a failed lookup shows its cause in the
  // comparison.
  return error == ERROR_SUCCESS ? value : "<no value>";
}

class MsiexecTest : public ProgramsTest {};

TEST_F(MsiexecTest, PackageNamesTheExitCode) {
  EXPECT_EQ(InstallerLocation(), "C:\\WINDOWS\\system32");
  ASSERT_TRUE(Exists("C:\\WINDOWS\\system32\\msiexec.exe"));
  Write("C:\\P\\restart.msi", "[Package]\r\nExitCode=3010\r\n");
  // A package without an ExitCode line ends with 0.
  Write("C:\\P Q\\plain.msi", "nothing to say\n");
  // Neither the section header nor a line end is needed for the code to be found.
  Write("C:\\P\\fails.msi", "ExitCode=1603");
  EXPECT_EQ(Run("C:\\WINDOWS\\system32\\msiexec /i C:\\P\\restart.msi /q"), 3010u);
  EXPECT_EQ(Run("msiexec.exe /I \"C:\\P Q\\plain.msi\" /q"), 0u);
  EXPECT_EQ(Run("msiexec /i C:\\P\\fails.msi"), 1603u);
  // Windows Installer's codes: 1619 for a package that can't be opened, 1639 for an invalid
  // command line.
  EXPECT_EQ(Run("msiexec /i C:\\P\\missing.msi /q"), 1619u);
  EXPECT_EQ(Run("msiexec /q"), 1639u);
}

TEST(MsiexecOn98, InTheSystemFolder) {
  platform::testing::TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack=\n");
  EXPECT_EQ(InstallerLocation(), "C:\\WINDOWS\\SYSTEM");
  EXPECT_NE(GetFileAttributesA("C:\\WINDOWS\\SYSTEM\\msiexec.exe"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace programs_test
