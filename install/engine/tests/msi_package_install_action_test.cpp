// The Windows Installer package action with the machine's msiexec: the setup program first,
// exit codes that fail, the restart code, a package path with blanks, and an msiexec that
// cannot be started.
#include "engine/actions/msi_package_install_action.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/path_object.h"
#include "engine/foundation/restart_handling.h"
#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "platform/records/launch_record.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

// Its InstallerLocation value names the folder from which msiexec is started; the tests delete or
// redirect it to make msiexec impossible to start.
constexpr const char kInstallerKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Installer";

// Programs are shell scripts and packages are text files whose ExitCode line sets what msiexec
// ends with. Each test runs one action line, then checks its result, the log, the global
// rebootRequired flag and the recorded launches.
class MsiPackageInstallActionTest : public ::testing::Test {
 protected:
  bool Run(ActionParams params) {
    return action_test::Perform<MsiPackageInstallAction>(std::move(params));
  }
  // A program of the machine that ends with `code`; codes above 255 go where the platform
  // keeps the codes that a Linux exit status cannot carry.
  void Program(const std::string& relative, unsigned code) {
    // The script writes the full code to a file named after its own process id, then exits with
    // the low byte: 1603 leaves as 67 and 3010 as 194, so the exit status alone could not tell the
    // codes apart from small ones.
    const auto path = m_.host(relative);
    WriteHostFile(path, "#!/bin/sh\nmkdir -p \"$WINROOT/exit_codes\"\necho " +
                            std::to_string(code) + " > \"$WINROOT/exit_codes/$$\"\nexit " +
                            std::to_string(code & 0xFF) + "\n");
    // A freshly written file need not be executable, and the script could not be started without
    // that permission.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  void Package(const std::string& relative, const std::string& text) {
    WriteHostFile(m_.host(relative), text);
  }
  // Tests compare the whole list, so an extra launch, a missing one or a wrong order fails.
  std::vector<std::string> Started() {
    std::vector<std::string> lines;
    for (const auto& launch : platform::launches::Read()) lines.push_back(launch.command_line);
    return lines;
  }
  MachineWithLog m_;
};

TEST_F(MsiPackageInstallActionTest, FailedSetupProgramStopsBeforeThePackage) {
  Program("I/setup.exe", 1603);
  // This package would install without trouble, so only the failed setup program can keep msiexec
  // out of the launches.
  Package("P/pkg.msi", "ExitCode=0\n");
  EXPECT_FALSE(Run({"C:\\I\\setup.exe", "C:\\P\\pkg.msi"}));
  EXPECT_TRUE(m_.LogHas("Failed to install Windows Installer (error code 1603)\r\n"));
  EXPECT_EQ(Started(), std::vector<std::string>{"C:\\I\\setup.exe /c:\"msiinst /delayrebootq\""});
  const auto launches = platform::launches::Read();
  // Stops the test before launches[0] is read from an empty list.
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_TRUE(CStdString(launches[0].folder).EqualsNoCase("C:\\I"));
  EXPECT_EQ(launches[0].flags, 0x228u);
  EXPECT_EQ(launches[0].show, 8);
}

TEST_F(MsiPackageInstallActionTest, RestartCodeOfEitherRunAsksForARestart) {
  // 3010 counts as success: Run answers true and the restart is only noted.
  Package("P/pkg.msi", "[Package]\nExitCode=3010\n");
  EXPECT_TRUE(Run({"C:\\P\\pkg.msi"}));
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(m_.LogHas(
      "! Reboot Required: Due to MSI installation. Inside MsiPackageInstallAction::Perform.\r\n"));
  EXPECT_EQ(Started(),
            std::vector<std::string>{"C:\\WINDOWS\\system32\\msiexec /i C:\\P\\pkg.msi /q"});

  // Still true from the first half; left so, the check at the end would pass without the setup
  // program's code.
  rebootRequired = false;
  Program("I/setup.exe", 3010);
  // The package names no exit code, so the restart request comes from the setup program.
  Package("P/quiet.msi", "");
  EXPECT_TRUE(Run({"C:\\I\\setup.exe", "C:\\P\\quiet.msi"}));
  EXPECT_TRUE(rebootRequired);
}

TEST_F(MsiPackageInstallActionTest, PackageFailuresNameThePackage) {
  struct Case {
    const char* package;
    const char* text;  // null: no file
    const char* line;
  };
  const Case cases[] = {
      {"C:\\P\\bad.msi", "ExitCode=1603", "Failed to install bad.msi (error code 1603)\r\n"},
      {"C:\\P\\none.msi", nullptr, "Failed to install none.msi (error code 1619)\r\n"},
  };
  for (const Case& c : cases) {
    // The log names only the file, "bad.msi" for "C:\P\bad.msi". Where no file is written, msiexec
    // itself ends with 1619.
    if (c.text) Package("P/" + PathObject(c.package).GetFileName(), c.text);
    EXPECT_FALSE(Run({c.package})) << c.package;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.package;
  }
  // Neither failure code asks for a restart.
  EXPECT_FALSE(rebootRequired);
}

// Only the path is put in quotes; paths without blanks go unquoted, as the other tests show.
TEST_F(MsiPackageInstallActionTest, PackagePathWithBlanksIsQuoted) {
  Package("My Packages/pkg.msi", "ExitCode=0\n");
  EXPECT_TRUE(Run({"C:\\My Packages\\pkg.msi"}));
  EXPECT_EQ(Started(), std::vector<std::string>{
                           "C:\\WINDOWS\\system32\\msiexec /i \"C:\\My Packages\\pkg.msi\" /q"});
}

TEST_F(MsiPackageInstallActionTest, SetupThatCannotStartIsPassedOverMsiexecIsNot) {
  Package("P/pkg.msi", "ExitCode=0\n");
  // A setup program that cannot start is skipped, unlike one that runs and fails, which ends the
  // action.
  EXPECT_TRUE(Run({"C:\\I\\missing.exe", "C:\\P\\pkg.msi"}));
  EXPECT_EQ(Started(),
            std::vector<std::string>{"C:\\WINDOWS\\system32\\msiexec /i C:\\P\\pkg.msi /q"});

  // Without the installer's location nothing can install the package.
  engine_test::DeleteRegValue(HKEY_LOCAL_MACHINE, kInstallerKey, "InstallerLocation");
  EXPECT_FALSE(Run({"C:\\P\\pkg.msi"}));
  EXPECT_TRUE(m_.LogHas("Failed to install pkg.msi (error code 2)\r\n"));
  // Nor can an msiexec that is not there.
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, kInstallerKey, "InstallerLocation", "C:\\Nowhere");
  EXPECT_FALSE(Run({"C:\\P\\pkg.msi"}));
  EXPECT_TRUE(m_.LogHas("Failed to install pkg.msi (error code 2)\r\n"));
}

TEST_F(MsiPackageInstallActionTest, NeverEqualWeighsOne) {
  // Two lists, because each constructor takes its own by reference.
  ActionParams a_params{"C:\\P\\pkg.msi"}, b_params{"C:\\P\\pkg.msi"};
  MsiPackageInstallAction a(a_params), b(b_params);
  // A single field is the package, so there is no setup program to run first.
  EXPECT_TRUE(a.mSkipInstallerSetup);
  EXPECT_EQ(a.mPackage, "C:\\P\\pkg.msi");
  EXPECT_FALSE(a.IsEqual(b));
  EXPECT_EQ(a.mWeight, 1u);
}

}  // namespace
