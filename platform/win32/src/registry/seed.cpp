// The keys a new machine's registry starts with, from its machine.ini facts: version, folders,
// environment, computer and processor, language, and the empty places that the spooler,
// services and device tree fill; then what the layers above add (OnNewDatabase).
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/registry_store.h"
#include "winreg.h"

namespace platform::registry {
namespace {

// Fills a new registry store with the keys and values that programs expect to find on a Windows
// machine. SeedMachine is the entry: it finds the machine root, makes the user's key below the
// users root, and hands both to the Seed functions, which write through a Seeder, a thin layer
// that encodes values as the registry keeps them. The values come from MachineInfo, with branches
// for 9x or NT, XP or Vista, and 32 or 64 bits. Last run the callbacks registered through
// OnNewDatabase, so they find the basic keys in place.
class Seeder {
 public:
  explicit Seeder(Store& store) : store_(store) {}

  // The id returned for the last key of the path can serve as the root of further paths, as
  // SeedVersion does with "Run" and "Installer" below its own key.
  std::int64_t Key(std::int64_t root, const std::string& path) {
    return store_.EnsurePath(root, path);
  }
  void Sz(std::int64_t key, const std::string& name, const std::string& value,
          DWORD type = REG_SZ) {
    // Registry strings are stored with their terminating NUL, so an empty value still takes one
    // byte. The string constructor is used because appending "\0" as a C string would add nothing.
    store_.SetValue(key, name, type, value + std::string(1, '\0'));
  }
  void Expand(std::int64_t key, const std::string& name, const std::string& value) {
    Sz(key, name, value, REG_EXPAND_SZ);
  }
  void Dword(std::int64_t key, const std::string& name, DWORD value) {
    std::string data(4, '\0');
    // Writes the bytes lowest first, as REG_DWORD requires, whatever the host's byte order. 2400
    // (0x960) becomes 60 09 00 00.
    for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    store_.SetValue(key, name, REG_DWORD, data);
  }

 private:
  Store& store_;
};

std::string Hex(const char* format, unsigned value) {
  // Room for the formats used here, at most eight hex digits and the NUL.
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The user's folders as Windows XP (or Vista and later) lays them out under the profile.
struct Folder {
  // The value name, the same in both layouts; only the path below the profile differs.
  const char* name;
  const char* xp;
  const char* vista;
};
// Paths are relative to the profile and have no leading backslash, since SeedShellFolders adds it.
// Two names may share a folder, as Local Settings and Local AppData do on Vista.
constexpr Folder kUserFolders[] = {
    {"Desktop", "Desktop", "Desktop"},
    {"Programs", "Start Menu\\Programs",
     "AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
    {"Start Menu", "Start Menu", "AppData\\Roaming\\Microsoft\\Windows\\Start Menu"},
    {"Startup", "Start Menu\\Programs\\Startup",
     "AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup"},
    {"Personal", "My Documents", "Documents"},
    {"AppData", "Application Data", "AppData\\Roaming"},
    {"Local Settings", "Local Settings", "AppData\\Local"},
    {"Local AppData", "Local Settings\\Application Data", "AppData\\Local"},
    {"Favorites", "Favorites", "Favorites"},
    {"Templates", "Templates", "AppData\\Roaming\\Microsoft\\Windows\\Templates"},
    {"SendTo", "SendTo", "AppData\\Roaming\\Microsoft\\Windows\\SendTo"},
};

// Writes each folder twice: "Shell Folders" gets the finished path as REG_SZ, "User Shell Folders"
// the same place with a variable as REG_EXPAND_SZ. A folder added to one must be added to the
// other, or readers of the two keys will disagree.
void SeedShellFolders(Seeder& s, std::int64_t lm, std::int64_t cu, const MachineInfo& m) {
  const std::string explorer = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer";
  const bool vista = m.IsVistaOrLater();
  const std::int64_t user = s.Key(cu, explorer + "\\Shell Folders");
  const std::int64_t user_expand = s.Key(cu, explorer + "\\User Shell Folders");
  for (const Folder& f : kUserFolders) {
    // On XP, Startup gives "Start Menu\Programs\Startup", which is then put below the real profile
    // folder for one key and below %USERPROFILE% for the other.
    const std::string below = vista ? f.vista : f.xp;
    s.Sz(user, f.name, m.UserProfileDir() + "\\" + below);
    s.Expand(user_expand, f.name, "%USERPROFILE%\\" + below);
  }
  // Fonts is outside the table because it lies in the Windows folder, not in the profile.
  s.Sz(user, "Fonts", m.WindowsDir() + "\\Fonts");
  s.Expand(user_expand, "Fonts", "%windir%\\Fonts");

  const std::int64_t common = s.Key(lm, explorer + "\\Shell Folders");
  const std::int64_t common_expand = s.Key(lm, explorer + "\\User Shell Folders");
  const std::string all = m.AllUsersDir();
  struct Common {
    const char* name;
    std::string path;
    std::string expand;
  };
  // Used only for Vista and later, where the shared desktop and documents lie under Public while
  // the start menu and application data stay under the all-users folder.
  const std::string pub = m.ProfilesDir() + "\\Public";
  // Starts with a backslash so it can follow either the real folder or the variable. On Vista,
  // Common Startup expands from "%ALLUSERSPROFILE%\Microsoft\Windows\Start Menu\Programs\Startup".
  const std::string menu = vista ? "\\Microsoft\\Windows\\Start Menu" : "\\Start Menu";
  const Common commons[] = {
      {"Common Desktop", vista ? pub + "\\Desktop" : all + "\\Desktop",
       vista ? "%PUBLIC%\\Desktop" : "%ALLUSERSPROFILE%\\Desktop"},
      {"Common Programs", all + menu + "\\Programs", "%ALLUSERSPROFILE%" + menu + "\\Programs"},
      {"Common Start Menu", all + menu, "%ALLUSERSPROFILE%" + menu},
      {"Common Startup", all + menu + "\\Programs\\Startup",
       "%ALLUSERSPROFILE%" + menu + "\\Programs\\Startup"},
      {"Common AppData", vista ? all : all + "\\Application Data",
       vista ? "%ProgramData%" : "%ALLUSERSPROFILE%\\Application Data"},
      {"Common Documents", vista ? pub + "\\Documents" : all + "\\Documents",
       vista ? "%PUBLIC%\\Documents" : "%ALLUSERSPROFILE%\\Documents"},
  };
  for (const Common& c : commons) {
    s.Sz(common, c.name, c.path);
    s.Expand(common_expand, c.name, c.expand);
  }
}

// The Windows\CurrentVersion key is written for every machine. The 9x family also keeps its
// version there, while NT keeps it in the separate "Windows NT" key filled further down.
void SeedVersion(Seeder& s, std::int64_t lm, const MachineInfo& m) {
  const std::int64_t cv = s.Key(lm, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
  s.Sz(cv, "ProgramFilesDir", m.ProgramFilesDir());
  s.Sz(cv, "CommonFilesDir", m.ProgramFilesDir() + "\\Common Files");
  // The (x86) values exist only on 64-bit Windows, and programs may take their presence as a sign
  // of it.
  if (m.is64) {
    s.Sz(cv, "ProgramFilesDir (x86)", m.ProgramFilesX86Dir());
    s.Sz(cv, "CommonFilesDir (x86)", m.ProgramFilesX86Dir() + "\\Common Files");
  }
  s.Expand(cv, "ProgramFilesPath", "%ProgramFiles%");
  s.Sz(cv, "DevicePath", m.WindowsDir() + "\\inf");
  if (!m.nt) {
    char number[32];
    // The minor number is padded to two digits: 4, 10 and 2222 give "4.10.2222", and 4, 0 and 950
    // give "4.00.950".
    std::snprintf(number, sizeof number, "%u.%02u.%u", static_cast<unsigned>(m.major),
                  static_cast<unsigned>(m.minor), static_cast<unsigned>(m.build));
    s.Sz(cv, "VersionNumber", number);
    s.Sz(cv, "Version", m.product_name);
    s.Sz(cv, "ProductName", m.product_name);
    s.Sz(cv, "SubVersionNumber", m.service_pack);
    s.Sz(cv, "SystemRoot", m.WindowsDir());
    s.Sz(cv, "RegisteredOwner", m.user_name);
  }
  s.Key(cv, "Run");
  s.Key(cv, "RunOnce");
  s.Key(cv, "Uninstall");
  // Where msiexec.exe lies, as the Windows Installer records it: no trailing backslash.
  s.Sz(s.Key(cv, "Installer"), "InstallerLocation", m.SystemDir());

  if (!m.nt) return;
  const std::int64_t nt = s.Key(lm, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
  s.Sz(nt, "CurrentVersion", std::to_string(m.major) + "." + std::to_string(m.minor));
  s.Sz(nt, "CurrentBuildNumber", std::to_string(m.build));
  s.Sz(nt, "CurrentBuild", std::to_string(m.build));
  // Without a service pack the value is left out rather than written empty, so a query for it
  // finds nothing.
  if (!m.service_pack.empty()) s.Sz(nt, "CSDVersion", m.service_pack);
  s.Sz(nt, "SystemRoot", m.WindowsDir());
  s.Sz(nt, "PathName", m.WindowsDir());
  s.Sz(nt, "ProductName", m.product_name);
  s.Sz(nt, "RegisteredOwner", m.user_name);
  s.Sz(nt, "RegisteredOrganization", "");
  // A count of 0 is treated like 1 here, as in the processor loop of SeedSystem.
  s.Sz(nt, "CurrentType", m.processors > 1 ? "Multiprocessor Free" : "Uniprocessor Free");
}

// Fills the SYSTEM and HARDWARE branches. Much of it is written for 9x as well; only
// ProductOptions, the port monitors and the Ports key are limited to NT.
void SeedSystem(Seeder& s, std::int64_t lm, const MachineInfo& m) {
  const std::string control = "SYSTEM\\CurrentControlSet\\Control";
  const std::int64_t session = s.Key(lm, control + "\\Session Manager");
  (void)session;
  const std::int64_t env = s.Key(lm, control + "\\Session Manager\\Environment");
  // Stored unexpanded as REG_EXPAND_SZ, so %SystemRoot% is resolved by whoever reads it.
  s.Expand(env, "ComSpec", m.nt ? "%SystemRoot%\\system32\\cmd.exe" : "%SystemRoot%\\COMMAND.COM");
  s.Expand(env, "Path", "%SystemRoot%\\system32;%SystemRoot%;%SystemRoot%\\System32\\Wbem");
  s.Expand(env, "windir", "%SystemRoot%");
  s.Sz(env, "OS", "Windows_NT");
  s.Sz(env, "PROCESSOR_ARCHITECTURE", m.is64 ? "AMD64" : "x86");
  s.Sz(env, "NUMBER_OF_PROCESSORS", std::to_string(m.processors));
  s.Expand(env, "TEMP", "%SystemRoot%\\TEMP");
  s.Expand(env, "TMP", "%SystemRoot%\\TEMP");

  if (m.nt) {
    // 2 gives LanmanNT (a domain controller) and 3 ServerNT; every other number counts as a
    // workstation.
    const char* type = m.product_type == 2   ? "LanmanNT"
                       : m.product_type == 3 ? "ServerNT"
                                             : "WinNT";
    s.Sz(s.Key(lm, control + "\\ProductOptions"), "ProductType", type);
  }
  // Windows keeps the name for the next start here and the running one under ActiveComputerName.
  // Equal values mean that no rename is pending.
  s.Sz(s.Key(lm, control + "\\ComputerName\\ComputerName"), "ComputerName", m.computer_name);
  s.Sz(s.Key(lm, control + "\\ComputerName\\ActiveComputerName"), "ComputerName", m.computer_name);

  const std::int64_t nls = s.Key(lm, control + "\\Nls\\Language");
  // Only the low 16 bits, the language id, are kept, as four hex digits: 0x00010407 gives "0407".
  s.Sz(nls, "Default", Hex("%04X", m.system_locale & 0xFFFF));
  s.Sz(nls, "InstallLanguage", Hex("%04X", m.system_locale & 0xFFFF));

  // At least one processor key is made, even if the machine's count is 0.
  for (DWORD i = 0; i < (m.processors ? m.processors : 1); ++i) {
    const std::int64_t cpu =
        s.Key(lm, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\" + std::to_string(i));
    s.Dword(cpu, "~MHz", m.processor_mhz);
    s.Sz(cpu, "Identifier",
         m.is64 ? "EM64T Family 6 Model 15 Stepping 6" : "x86 Family 6 Model 15 Stepping 6");
  }

  // The empty places the spooler, the services and the device tree keep their state in.
  const std::string print = control + "\\Print";
  s.Key(lm, print + "\\Printers");
  s.Key(lm, print + "\\Monitors");
  // Both environments are made whatever the machine's own bitness.
  for (const char* environment : {"Windows x64", "Windows NT x86"}) {
    s.Key(lm, print + "\\Environments\\" + environment + "\\Drivers\\Version-3");
    s.Key(lm, print + "\\Environments\\" + environment + "\\Print Processors");
    s.Sz(s.Key(lm, print + "\\Environments\\" + environment + "\\Print Processors\\winprint"),
         "Driver", "winprint.dll");
  }
  // The port monitors Windows NT comes with, and the local ports, which XP keeps as the values
  // of "Windows NT\CurrentVersion\Ports".
  if (m.nt) {
    for (const auto& [monitor, dll] :
         {std::pair{"Local Port", "localspl.dll"}, std::pair{"Standard TCP/IP Port", "tcpmon.dll"},
          std::pair{"USB Monitor", "usbmon.dll"}})
      s.Sz(s.Key(lm, print + "\\Monitors\\" + monitor), "Driver", dll);
    const std::int64_t ports = s.Key(lm, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Ports");
    // The value name is the port with its colon. Names starting with C are the serial ports, whose
    // data is baud rate, parity, data bits and stop bits; the others get an empty string.
    for (const char* port :
         {"LPT1:", "LPT2:", "LPT3:", "COM1:", "COM2:", "COM3:", "COM4:", "FILE:"})
      s.Sz(ports, port, port[0] == 'C' ? "9600,n,8,1" : "");
  }
  s.Key(lm, "SYSTEM\\CurrentControlSet\\Services");
  s.Key(lm, "SYSTEM\\CurrentControlSet\\Enum");
  // Every Windows has these below HKEY_CURRENT_CONFIG and HKEY_CLASSES_ROOT.
  s.Key(lm, "SYSTEM\\CurrentControlSet\\Hardware Profiles\\Current\\Software");
  s.Key(lm, "SOFTWARE\\Classes\\CLSID");
}

void SeedUser(Seeder& s, std::int64_t cu, const MachineInfo& m) {
  // The whole locale id in eight digits, unlike the four of the system language: 0x409 gives
  // "00000409".
  s.Sz(s.Key(cu, "Control Panel\\International"), "Locale", Hex("%08X", m.user_locale));
  const std::int64_t env = s.Key(cu, "Environment");
  const std::string temp = m.IsVistaOrLater() ? "%USERPROFILE%\\AppData\\Local\\Temp"
                                              : "%USERPROFILE%\\Local Settings\\Temp";
  s.Expand(env, "TEMP", temp);
  s.Expand(env, "TMP", temp);
  s.Key(cu, "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
  s.Key(cu, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
}

struct Seeders {
  std::mutex mutex;
  // Guarded by the mutex. The order of registration is the order of running, and a callback added
  // twice runs twice.
  std::vector<NewDatabaseSeeder> list;
};
Seeders& TheSeeders() {
  // Made on first use, so code can register during static initialisation in any order, and never
  // deleted, so it stays usable while the process exits.
  static auto* seeders = new Seeders;
  return *seeders;
}

}  // namespace

// Takes effect only for databases seeded afterwards; those already filled are not visited again.
void OnNewDatabase(NewDatabaseSeeder seeder) {
  Seeders& s = TheSeeders();
  std::lock_guard lock(s.mutex);
  s.list.push_back(seeder);
}

void SeedMachine(Store& store, const MachineInfo& info) {
  Seeder s(store);
  const std::int64_t lm = store.local_machine();
  s.Key(store.users(), ".DEFAULT");
  // The user's key is named by SID below the users root. What is seeded under it is what the
  // current user sees.
  const std::int64_t cu = s.Key(store.users(), info.user_sid);
  SeedVersion(s, lm, info);
  SeedSystem(s, lm, info);
  SeedUser(s, cu, info);
  SeedShellFolders(s, lm, cu, info);
  std::vector<NewDatabaseSeeder> above;
  {
    Seeders& seeders = TheSeeders();
    std::lock_guard lock(seeders.mutex);
    // The list is copied so that the callbacks run without the lock. One that calls OnNewDatabase
    // does not deadlock, and what it adds waits for the next database.
    above = seeders.list;
  }
  for (NewDatabaseSeeder seed : above) seed(store, info);
}

}  // namespace platform::registry
