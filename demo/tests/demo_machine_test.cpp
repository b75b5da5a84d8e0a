// The demo machine in demo/ must stay a machine the platform reads without a complaint.
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_files.h"
#include "platform/machine.h"
#include "platform/regfile.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TestMachine;

using demo_test::kDemo;
using demo_test::Read;

// Failures come back as text in angle brackets, so an EXPECT_EQ on the result prints which step
// failed. A key that does not open gives "<no key>"; a missing value gives the error number, such
// as "<error 2>" for ERROR_FILE_NOT_FOUND.
std::string QueryString(HKEY root, const char* key, const char* name) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return "<no key>";
  char data[512] = {};
  DWORD size = sizeof data, type = 0;
  LONG e = RegQueryValueExA(h, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(h);
  return e == ERROR_SUCCESS ? std::string(data) : "<error " + std::to_string(e) + ">";
}

TEST(DemoMachine, IniIsReadWithoutProblems) {
  const std::string ini = Read(kDemo / "machine.ini");
  ASSERT_FALSE(ini.empty());
  platform::MachineInfo info = platform::ParseMachineIni(ini);
  // Each problem is a failure of its own and does not end the test, so one run lists them all.
  for (const std::string& p : info.problems) ADD_FAILURE() << p;

  TestMachine machine(ini);
  OSVERSIONINFOEXA version{};
  // The call tells the plain structure from the extended one by this size, so it must be set
  // first.
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&version)));
  // Version 5.2 is that of Windows XP x64 and Server 2003, which fits the AMD64 processor expected
  // below.
  EXPECT_EQ(version.dwMajorVersion, 5u);
  EXPECT_EQ(version.dwMinorVersion, 2u);
  EXPECT_STREQ(version.szCSDVersion, "Service Pack 2");
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  EXPECT_EQ(system.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
  // A computer name has at most 15 characters, plus the terminating null.
  char name[16];
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_STREQ(name, "QVX-DEMO");
}

TEST(DemoMachine, RegistryFilesImport) {
  // DemoMachine would import the registry files itself; this plain machine leaves the import to
  // the loop below.
  TestMachine machine(Read(kDemo / "machine.ini"));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kDemo / "registry")) {
    if (entry.path().extension() != ".reg") continue;
    ++files;
    platform::regfile::Problem problem;
    EXPECT_EQ(platform::regfile::ImportFile(entry.path(), &problem), 0u)
        << entry.path().filename() << " line " << problem.line << ": " << problem.message;
  }
  // With no .reg file in the folder the loop would check nothing and still pass.
  EXPECT_GT(files, 0);
  EXPECT_EQ(QueryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\QX-400 Series", "InstallDir"),
            "C:\\Program Files\\Quorvex\\QX-400 Series");
  EXPECT_EQ(
      QueryString(HKEY_LOCAL_MACHINE,
                  "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Quorvex QX-400 Series",
                  "Port"),
      "USB001");
  EXPECT_EQ(
      QueryString(HKEY_LOCAL_MACHINE,
                  "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvex QX-400 Series",
                  "DisplayName"),
      "Quorvex QX-400 Series Software");
}

TEST(DemoMachine, ProductFolderIsOnDriveC) {
  // Looks in the demo's source folder, not in a machine's copy of it, so no machine is made.
  EXPECT_TRUE(fs::is_regular_file(kDemo / "drives" / "c" / "Program Files" / "Quorvex" /
                                  "QX-400 Series" / "config" / "product.ini"));
}

// The preload file that the machine's maker left in the system folder: the printer
// assistant's sound preset and the cartridges installed at the factory.
TEST(DemoMachine, ThePreloadFileIsReadFromTheSystemFolder) {
  demo_test::DemoMachine demo;
  char system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryA(system, sizeof system), 0u);
  const std::string preload = std::string(system) + "\\qvxpreld.ini";
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"SoundSetting", "1"}, {"DefineInstalledCart1", "0x15"}, {"DefineInstalledCart2", "0x17"}};
  for (const auto& c : cases) {
    char value[256] = {};
    // The default is empty, so a missing file, section or key yields "" and fails against each
    // expected value.
    GetPrivateProfileStringA("Quorvex Preload", c.key, "", value, sizeof value, preload.c_str());
    EXPECT_STREQ(value, c.value) << c.key;
  }
}

}  // namespace
