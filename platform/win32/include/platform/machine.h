// The Windows machine the programs run on: a folder (the machine root, from WINROOT) with
// machine.ini, registry.db and one folder per drive. An empty or missing root becomes the
// default machine, Windows XP Professional x64 Edition SP2, on first use. Where the machine
// lies on the host (its root folder, the programs copied in) is in platform/machine_root.h.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "windef.h"

namespace platform {

enum class DriveType { kFixed, kRemovable, kCdRom, kNetwork, kRamDisk };

struct DriveInfo {
  char letter = 'C';  // upper case
  DriveType type = DriveType::kFixed;
  std::string label;
  DWORD serial = 0;
  std::string file_system = "NTFS";
  ULONGLONG total_bytes = 0;  // 0: what the host's disk says
  ULONGLONG free_bytes = 0;   // 0: what the host's disk says
  bool has_total = false;
  bool has_free = false;
};

// A computer of the machine's network ([Computer.NAME]): the account it accepts and the shares
// it offers besides its administrative drive shares (C$ ...).
struct NetworkComputer {
  std::string name;
  std::string account;   // empty: it accepts the caller's own credentials
  std::string password;  // a fixture's setting: handed to nobody, written to no log
  std::vector<std::string> shares;
};

struct MachineInfo {
  // [Windows]
  DWORD major = 5, minor = 2, build = 3790;
  std::string service_pack = "Service Pack 2";  // CSDVersion; "" for none
  WORD sp_major = 2, sp_minor = 0;
  BYTE product_type = 1;  // VER_NT_WORKSTATION 1, VER_NT_DOMAIN_CONTROLLER 2, VER_NT_SERVER 3
  bool nt = true;         // false for Windows 95, 98 and ME
  bool is64 = true;
  std::string product_name = "Microsoft Windows XP Professional x64 Edition";
  // [Computer]
  std::string computer_name = "QVX-PC";
  DWORD processors = 2;
  DWORD processor_mhz = 2400;
  ULONGLONG memory_bytes = 2048ull << 20;
  ULONGLONG available_memory_bytes = 1024ull << 20;
  int screen_width = 1024, screen_height = 768;
  int screen_bits = 32;
  int screen_dpi = 96;  // the screen's logical pixels per inch (GetDeviceCaps LOGPIXELSX/Y)
  // [User]
  std::string user_name = "Owner";
  std::string user_sid = "S-1-5-21-1004336348-1177238915-682003330-1003";
  bool administrator = true;
  bool elevated = true;  // false: an administrator whose token is filtered (Vista UAC)
  // [Session]: the session attached to the console and who is logged on there.
  DWORD console_session = 0;  // ConsoleSession=; when not given: 0, or 1 from Vista on
  bool console_session_given = false;
  std::string console_user;  // ConsoleUser=; when not given: the [User] name; empty: nobody
  bool console_user_given = false;
  // Service=yes: the programs run as a service of the LocalSystem account, whose token holds
  // SeTcbPrivilege (what WTSQueryUserToken asks of its caller).
  bool service = false;
  // [Locale]
  LCID user_locale = 0x0409, system_locale = 0x0409;
  LANGID ui_language = 0x0409;
  UINT code_page = 1252, oem_code_page = 437;
  LONG time_zone_bias = 0;  // minutes: UTC = local time + bias
  std::string time_zone_name = "GMT Standard Time";
  // [Drives] and [Drive.X]
  std::vector<DriveInfo> drives;
  // [Shares]: "\\COMPUTER\share" names that exist on the network.
  std::vector<std::string> shares;
  // [Network]: other computers, each a machine of its own under network/<name>.
  std::vector<std::string> network_computers;
  // [Computer.NAME], one per described computer.
  std::vector<NetworkComputer> computer_details;
  // [Hosts]: NAME=10.0.0.2, the machine's own host table (names as written).
  std::vector<std::pair<std::string, std::string>> hosts;
  // [Processes]: Running=a.exe,b.exe, programs that count as running on the machine.
  std::vector<std::string> running_processes;

  // Sections that other layers read themselves ([SysColors], [SystemMetrics]): lower-case
  // section name → lower-case key → value.
  std::map<std::string, std::map<std::string, std::string>> extra;

  // What was wrong in machine.ini, one line each (unknown keys, bad values). Defaults stand in
  // for bad values.
  std::vector<std::string> problems;

  bool IsVistaOrLater() const { return nt && major >= 6; }
  // WTSGetActiveConsoleSessionId's answer (0xFFFFFFFF while no session is attached).
  DWORD ConsoleSessionId() const {
    return console_session_given ? console_session : (IsVistaOrLater() ? 1 : 0);
  }
  // The user logged on at the console; empty when nobody is.
  std::string ConsoleUserName() const { return console_user_given ? console_user : user_name; }
  const DriveInfo* FindDrive(char letter) const;
  // The network computer of that name (without case, leading backslashes dropped) or null;
  // a listed computer without a [Computer.NAME] section has an open account and no shares.
  const NetworkComputer* FindComputer(std::string_view name) const;
  // C:\WINDOWS, C:\Documents and Settings or C:\Users, as the version lays them out.
  std::string WindowsDir() const { return "C:\\WINDOWS"; }
  std::string SystemDir() const { return nt ? "C:\\WINDOWS\\system32" : "C:\\WINDOWS\\SYSTEM"; }
  std::string ProfilesDir() const;
  std::string UserProfileDir() const;
  std::string AllUsersDir() const;
  std::string ProgramFilesDir() const { return "C:\\Program Files"; }
  std::string ProgramFilesX86Dir() const { return "C:\\Program Files (x86)"; }
  std::string UserTempDir() const;
};

// The machine's facts, read once from machine.ini (setting up a new machine when needed).
const MachineInfo& Machine();
// Parses machine.ini text; unknown keys and bad values are listed in `problems`.
MachineInfo ParseMachineIni(const std::string& text);
// The machine.ini text that describes `info`.
std::string FormatMachineIni(const MachineInfo& info);

// Makes sure the root holds a machine: machine.ini (written with the defaults when absent) and
// the drive folders with the usual Windows folders. Returns false when the root can't be made.
bool EnsureMachine();

// Layers that cache machine state register here; ResetMachine runs them, so that a test can
// move the process to a fresh machine (SetMachineRoot). Register once per process (the hooks
// outlive the reset). A hook that throws is reported and the others still run: one line on
// stderr and an entry that TakeMachineResetFailures hands to whoever checks (a test machine
// fails its test with it).
void OnMachineReset(std::function<void()> hook);
void ResetMachine();
std::vector<std::string> TakeMachineResetFailures();

// A reset hook registered for as long as this object lives: state in a module that can be
// unloaded (a DLL that carries its own copy of a library) takes its reset with it.
class MachineResetHook {
 public:
  explicit MachineResetHook(std::function<void()> hook);
  ~MachineResetHook();
  MachineResetHook(const MachineResetHook&) = delete;
  MachineResetHook& operator=(const MachineResetHook&) = delete;

 private:
  unsigned long long id_;
};

}  // namespace platform
