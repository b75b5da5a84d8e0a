// A new machine's registry: the keys and values seeded from machine.ini, for the default
// machine (XP x64 SP2), a server, and a Windows ME machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/machine.h"
#include "platform/testing/test_machine.h"
#include "winreg.h"

namespace {

// One row of a table for ExpectAll. The data is compared with the text that Read returns, so a
// DWORD is given in decimal and a missing value as REG_NONE with "<no value>" or "<no key>".
struct Expected {
  HKEY root;
  const char* key;
  const char* name;
  DWORD type;
  std::string data;  // for strings, without the closing NUL
};

// Reads a value; "" and type REG_NONE when missing.
std::string Read(HKEY root, const char* path, const char* name, DWORD* type) {
  HKEY key = nullptr;
  *type = REG_NONE;
  // The marker texts tell a missing key from a missing value, and the tables use both. The type
  // was set to REG_NONE beforehand, so it is defined on this path too.
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
  char data[512];
  DWORD size = sizeof data;
  const LONG e = RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (e != ERROR_SUCCESS) return "<no value>";
  // Turned into decimal text so that a number can stand in the same string column as the other
  // rows.
  if (*type == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(data));
  EXPECT_GT(size, 0u);
  EXPECT_EQ(data[size - 1], '\0') << name << " is stored with its NUL";
  // The NUL checked above is cut off, so the tables can use plain literals.
  return std::string(data, size - 1);
}

// Any failure to open counts as absent, not only a missing key.
bool KeyExists(HKEY root, const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Uses EXPECT throughout, so one wrong row does not hide the ones after it, and each message names
// the key and value concerned.
void ExpectAll(const std::vector<Expected>& table) {
  for (const Expected& e : table) {
    DWORD type = 0;
    EXPECT_EQ(Read(e.root, e.key, e.name, &type), e.data) << e.key << " " << e.name;
    EXPECT_EQ(type, e.type) << e.key << " " << e.name;
  }
}

// The paths leave out the root, which each row supplies. That lets kShell serve both for the
// user's folders below HKEY_CURRENT_USER and for the common ones below HKEY_LOCAL_MACHINE.
constexpr const char* kNt = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr const char* kCv = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kEnv = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char* kShell =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kUserShell =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

TEST(RegistrySeed, DefaultMachineHasItsVersionFoldersAndEnvironment) {
  platform::testing::TestMachine machine;
  // Read after the test machine is set up, so that it describes that machine. Rows for names,
  // folders and processor speed take their expected data from it instead of repeating literals.
  const platform::MachineInfo& m = platform::Machine();
  const std::string profile = m.UserProfileDir();
  // REG_EXPAND_SZ rows expect the variables as stored, for example "%SystemRoot%\TEMP", because
  // RegQueryValueExA does not expand them. The REG_SZ rows hold finished paths.
  ExpectAll({
      {HKEY_LOCAL_MACHINE, kNt, "CurrentVersion", REG_SZ, "5.2"},
      {HKEY_LOCAL_MACHINE, kNt, "CurrentBuildNumber", REG_SZ, "3790"},
      {HKEY_LOCAL_MACHINE, kNt, "CSDVersion", REG_SZ, "Service Pack 2"},
      {HKEY_LOCAL_MACHINE, kNt, "SystemRoot", REG_SZ, "C:\\WINDOWS"},
      {HKEY_LOCAL_MACHINE, kNt, "ProductName", REG_SZ, m.product_name},
      {HKEY_LOCAL_MACHINE, kNt, "RegisteredOwner", REG_SZ, m.user_name},
      {HKEY_LOCAL_MACHINE, kCv, "ProgramFilesDir", REG_SZ, "C:\\Program Files"},
      {HKEY_LOCAL_MACHINE, kCv, "CommonFilesDir", REG_SZ, "C:\\Program Files\\Common Files"},
      {HKEY_LOCAL_MACHINE, kCv, "ProgramFilesDir (x86)", REG_SZ, "C:\\Program Files (x86)"},
      {HKEY_LOCAL_MACHINE, kCv, "CommonFilesDir (x86)", REG_SZ,
       "C:\\Program Files (x86)\\Common Files"},
      {HKEY_LOCAL_MACHINE, kEnv, "ComSpec", REG_EXPAND_SZ, "%SystemRoot%\\system32\\cmd.exe"},
      {HKEY_LOCAL_MACHINE, kEnv, "windir", REG_EXPAND_SZ, "%SystemRoot%"},
      {HKEY_LOCAL_MACHINE, kEnv, "OS", REG_SZ, "Windows_NT"},
      {HKEY_LOCAL_MACHINE, kEnv, "PROCESSOR_ARCHITECTURE", REG_SZ, "AMD64"},
      {HKEY_LOCAL_MACHINE, kEnv, "TEMP", REG_EXPAND_SZ, "%SystemRoot%\\TEMP"},
      {HKEY_LOCAL_MACHINE, kEnv, "TMP", REG_EXPAND_SZ, "%SystemRoot%\\TEMP"},
      {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType",
       REG_SZ, "WinNT"},
      {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName",
       "ComputerName", REG_SZ, m.computer_name},
      {HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "~MHz", REG_DWORD,
       std::to_string(m.processor_mhz)},
      {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language", "Default", REG_SZ,
       "0409"},
      {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language", "InstallLanguage",
       REG_SZ, "0409"},
      {HKEY_CURRENT_USER, "Control Panel\\International", "Locale", REG_SZ, "00000409"},
      {HKEY_CURRENT_USER, "Environment", "TEMP", REG_EXPAND_SZ,
       "%USERPROFILE%\\Local Settings\\Temp"},
      {HKEY_CURRENT_USER, kShell, "Personal", REG_SZ, profile + "\\My Documents"},
      {HKEY_CURRENT_USER, kShell, "Desktop", REG_SZ, profile + "\\Desktop"},
      {HKEY_CURRENT_USER, kShell, "Startup", REG_SZ, profile + "\\Start Menu\\Programs\\Startup"},
      {HKEY_CURRENT_USER, kShell, "AppData", REG_SZ, profile + "\\Application Data"},
      {HKEY_CURRENT_USER, kShell, "Fonts", REG_SZ, "C:\\WINDOWS\\Fonts"},
      {HKEY_CURRENT_USER, kUserShell, "Personal", REG_EXPAND_SZ, "%USERPROFILE%\\My Documents"},
      {HKEY_LOCAL_MACHINE, kShell, "Common Desktop", REG_SZ, m.AllUsersDir() + "\\Desktop"},
      {HKEY_LOCAL_MACHINE, kShell, "Common Programs", REG_SZ,
       m.AllUsersDir() + "\\Start Menu\\Programs"},
      {HKEY_LOCAL_MACHINE, kShell, "Common AppData", REG_SZ,
       m.AllUsersDir() + "\\Application Data"},
      {HKEY_LOCAL_MACHINE, kShell, "Common Documents", REG_SZ, m.AllUsersDir() + "\\Documents"},
  });
  // Only the presence of these keys is checked, not their content. The 64-bit machine needs the
  // printing keys for both the x64 and the x86 environment.
  for (const char* key :
       {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows x64\\Drivers\\Version-3",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows x64\\Print Processors",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT "
        "x86\\Drivers\\Version-3",
        "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Print Processors",
        "SYSTEM\\CurrentControlSet\\Services", "SYSTEM\\CurrentControlSet\\Enum",
        "SOFTWARE\\Classes"})
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, key)) << key;
}

TEST(RegistrySeed, ServerProductTypeAndThirtyTwoBits) {
  // Only the fields set here differ from the defaults of MachineInfo. The structure is written out
  // as machine.ini text, and the test machine is built from that text.
  platform::MachineInfo info;
  info.product_type = 3;
  info.is64 = false;
  info.product_name = "Microsoft Windows Server 2003";
  platform::testing::TestMachine machine(platform::FormatMachineIni(info));
  // On a 32-bit machine the "(x86)" folder value must be absent while its key exists, hence "<no
  // value>" and not "<no key>".
  ExpectAll({
      {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType",
       REG_SZ, "ServerNT"},
      {HKEY_LOCAL_MACHINE, kEnv, "PROCESSOR_ARCHITECTURE", REG_SZ, "x86"},
      {HKEY_LOCAL_MACHINE, kCv, "ProgramFilesDir (x86)", REG_NONE, "<no value>"},
  });
}

TEST(RegistrySeed, WindowsMeHasItsVersionNumber) {
  platform::MachineInfo info;
  info.nt = false;
  info.is64 = false;
  // The three numbers are joined with dots into the seeded VersionNumber, so 4, 90 and 3000 give
  // "4.90.3000".
  info.major = 4;
  info.minor = 90;
  info.build = 3000;
  info.service_pack = "";
  info.product_name = "Microsoft Windows ME";
  platform::testing::TestMachine machine(platform::FormatMachineIni(info));
  // Stops here if the setting did not survive the trip through the machine.ini text, since the
  // rows below would then be checked against a machine of the wrong family.
  ASSERT_FALSE(platform::Machine().nt);
  // This family keeps its version below the plain Windows key. The Windows NT key must not exist
  // at all, so its row expects "<no key>".
  ExpectAll({
      {HKEY_LOCAL_MACHINE, kCv, "VersionNumber", REG_SZ, "4.90.3000"},
      {HKEY_LOCAL_MACHINE, kCv, "Version", REG_SZ, "Microsoft Windows ME"},
      {HKEY_LOCAL_MACHINE, kNt, "CurrentVersion", REG_NONE, "<no key>"},
  });
}

// Product type 2 is seeded as "LanmanNT", where 3 gives "ServerNT" in the test above and the
// default machine has "WinNT".
TEST(RegistrySeed, LanmanNtForADomainController) {
  platform::MachineInfo info;
  info.product_type = 2;
  platform::testing::TestMachine machine(platform::FormatMachineIni(info));
  ExpectAll({{HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions",
              "ProductType", REG_SZ, "LanmanNT"}});
}

}  // namespace
