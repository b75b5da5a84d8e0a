// The machine root, its facts and its first set-up.
#include "platform/machine.h"
#include "platform/machine_root.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <utility>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The machine root has a lock of its own, taken last: every layer asks for the root from any
// thread (the window system's inbox thread too), and nothing is called while it is held.
struct Root {
  std::mutex mutex;
  bool known = false;
  fs::path path;
};

Root& TheRoot() {
  static Root* root = new Root;  // never destroyed: threads still ask during exit
  return *root;
}

// The root a program started on its own (or by another program of the machine) is given.
fs::path RootFromEnvironment() {
  if (const char* root = std::getenv("WINROOT"); root && *root) return fs::path(root);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return fs::path(data) / "quorvex-inkjet" / "machine";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "quorvex-inkjet" / "machine";
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  return (ec ? fs::path("/tmp") : temp) / "quorvex-inkjet-machine";
}

struct State {
  // The machine lock: held while machine.ini is read and the machine set up, with only the
  // root lock taken inside. Layers ask for Machine() under their own locks (the registry, the
  // environment, GDI ...), so it comes after theirs.
  std::recursive_mutex mutex;
  bool loaded = false;
  bool ensured = false;
  MachineInfo info;
  // With the id of their MachineResetHook, 0 for the hooks that stay.
  std::vector<std::pair<unsigned long long, std::function<void()>>> reset_hooks;
  unsigned long long last_hook_id = 0;
  std::vector<std::string> reset_failures;  // hooks that threw, until taken
  std::vector<std::function<std::vector<MachineProgram>(const MachineInfo&)>> program_lists;
};

State& S() {
  static State state;
  return state;
}

std::string ReadFile(const fs::path& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes a file only when it does not exist yet, so that two processes setting up one machine
// never write over each other.
void WriteIfMissing(const fs::path& path, const std::string& text) {
  fs::path temp = path;
  temp += ".new." + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
  }
  if (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    std::error_code ec;
    fs::rename(temp, path, ec);
  }
  std::error_code ec;
  fs::remove(temp, ec);
}

// The host folder of a Windows path on drive C: of a new machine (names as written).
fs::path OnDrive(const fs::path& root, const std::string& windows_path) {
  fs::path host =
      root / "drives" /
      std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(windows_path[0]))));
  // Split by hand: a string stream costs a locale of its own, at every program's start.
  std::string_view rest = std::string_view(windows_path).substr(3);
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\\'), rest.size());
    if (end > 0) host /= AnsiToUtf8(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return host;
}

std::vector<std::string> UsualFolders(const MachineInfo& m) {
  std::vector<std::string> f = {m.WindowsDir(),
                                m.SystemDir(),
                                m.WindowsDir() + "\\Temp",
                                m.WindowsDir() + "\\Fonts",
                                m.WindowsDir() + "\\inf",
                                m.WindowsDir() + "\\Help",
                                m.ProgramFilesDir(),
                                m.ProgramFilesDir() + "\\Common Files",
                                m.UserTempDir()};
  if (!m.nt) return f;
  const std::string sys = m.SystemDir();
  f.insert(f.end(),
           {m.WindowsDir() + "\\system", sys + "\\drivers", sys + "\\spool\\drivers\\W32X86\\3",
            sys + "\\spool\\prtprocs\\W32X86", sys + "\\spool\\PRINTERS"});
  if (m.is64) {
    f.insert(f.end(), {m.WindowsDir() + "\\SysWOW64", sys + "\\spool\\drivers\\x64\\3",
                       sys + "\\spool\\prtprocs\\x64", m.ProgramFilesX86Dir(),
                       m.ProgramFilesX86Dir() + "\\Common Files"});
  }
  const std::string all = m.AllUsersDir(), user = m.UserProfileDir();
  if (m.IsVistaOrLater()) {
    const std::string menu = "\\Microsoft\\Windows\\Start Menu\\Programs";
    f.insert(f.end(),
             {all + menu + "\\Startup", m.ProfilesDir() + "\\Public\\Desktop",
              m.ProfilesDir() + "\\Public\\Documents", user + "\\Desktop", user + "\\Documents",
              user + "\\Favorites", user + "\\AppData\\Roaming" + menu + "\\Startup",
              user + "\\AppData\\Local\\Temp"});
  } else {
    f.insert(f.end(), {all + "\\Start Menu\\Programs\\Startup", all + "\\Desktop",
                       all + "\\Application Data", all + "\\Documents", user + "\\Desktop",
                       user + "\\My Documents", user + "\\Favorites", user + "\\Templates",
                       user + "\\SendTo", user + "\\Start Menu\\Programs\\Startup",
                       user + "\\Application Data", user + "\\Local Settings\\Application Data",
                       user + "\\Local Settings\\Temp"});
  }
  return f;
}

// Copies a program Windows carries into the machine unless the machine has that file already
// (a test's own stand-in stays). The copy is made under a temporary name and linked into place,
// so that two processes setting up one machine never leave a half-written program.
void InstallProgram(const fs::path& root, const MachineProgram& program) {
  std::error_code ec;
  if (program.windows_path.size() < 3 || !fs::is_regular_file(program.host, ec)) return;
  const fs::path target = OnDrive(root, program.windows_path);
  if (fs::exists(fs::symlink_status(target, ec))) return;
  fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".new." + std::to_string(getpid());
  if (!fs::copy_file(program.host, temp, fs::copy_options::overwrite_existing, ec)) return;
  fs::permissions(temp,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  ec);
  if (::link(temp.c_str(), target.c_str()) != 0 && errno != EEXIST) fs::rename(temp, target, ec);
  fs::remove(temp, ec);
}

// The drive folders of a machine and the usual Windows folders on them.
void MakeFolders(const fs::path& root, const MachineInfo& m) {
  std::error_code ec;
  for (const DriveInfo& d : m.drives)
    fs::create_directories(
        root / "drives" / std::string(1, static_cast<char>(std::tolower(d.letter))), ec);
  for (const std::string& folder : UsualFolders(m))
    fs::create_directories(OnDrive(root, folder), ec);
}

// A computer of the network is a machine of its own: its machine.ini (naming it, written once)
// and its drives. Its registry is set up from that machine.ini when it is first opened.
void SetUpNetworkComputer(const std::string& name) {
  const fs::path root = NetworkComputerRoot(name);
  std::error_code ec;
  fs::create_directories(root, ec);
  if (!fs::exists(root / "machine.ini", ec)) {
    MachineInfo info = ParseMachineIni("");
    if (!name.empty() && name.size() <= 15) info.computer_name = name;
    WriteIfMissing(root / "machine.ini", FormatMachineIni(info));
  }
  bool ok = false;
  std::string text = ReadFile(root / "machine.ini", &ok);
  MakeFolders(root, ParseMachineIni(ok ? text : ""));
}

void Load(State& s) {
  if (s.loaded) return;
  s.loaded = true;
  bool ok = false;
  std::string text = ReadFile(MachineRoot() / "machine.ini", &ok);
  s.info = ok ? ParseMachineIni(text) : ParseMachineIni("");
  for (const std::string& p : s.info.problems) std::cerr << "warning: " << p << "\n";
}

}  // namespace

fs::path MachineRoot() {
  Root& r = TheRoot();
  std::lock_guard lock(r.mutex);
  if (!r.known) {
    r.path = RootFromEnvironment();
    r.known = true;
  }
  return r.path;
}

void SetMachineRoot(const fs::path& root) {
  {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    r.path = root;
    r.known = true;
  }
  ResetMachine();
}

const MachineInfo& Machine() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.ensured) EnsureMachine();
  Load(s);
  return s.info;
}

bool EnsureMachine() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.ensured) return true;
  const fs::path root = MachineRoot();
  std::error_code ec;
  fs::create_directories(root, ec);
  std::error_code unreadable;
  if (!fs::is_directory(root, unreadable)) {
    std::cerr << "error: the machine root " << root << " cannot be made: " << ec.message() << "\n";
    Load(s);
    return false;
  }
  if (!fs::exists(root / "machine.ini", unreadable))
    WriteIfMissing(root / "machine.ini", FormatMachineIni(ParseMachineIni("")));
  s.ensured = true;
  Load(s);
  const MachineInfo& m = s.info;
  MakeFolders(root, m);
  for (const std::string& computer : m.network_computers) SetUpNetworkComputer(computer);
  for (const NetworkComputer& c : m.computer_details)
    for (const std::string& share : c.shares)
      fs::create_directories(root / "shares" / AnsiToUtf8(c.name) / AnsiToUtf8(share), ec);
  for (const std::string& share : m.shares) {
    // "\\COMPUTER\share" lives in shares/COMPUTER/share.
    size_t slash = share.find('\\', 2);
    fs::create_directories(root / "shares" / AnsiToUtf8(share.substr(2, slash - 2)) /
                               AnsiToUtf8(share.substr(slash + 1)),
                           ec);
  }
  for (const auto& list : s.program_lists)
    for (const MachineProgram& program : list(m)) InstallProgram(root, program);
  return true;
}

void AddMachinePrograms(std::function<std::vector<MachineProgram>(const MachineInfo&)> programs) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.program_lists.push_back(std::move(programs));
  // Static initialisers run in any order: a machine set up before this list came still gets
  // its programs.
  if (s.ensured)
    for (const MachineProgram& program : s.program_lists.back()(s.info))
      InstallProgram(MachineRoot(), program);
}

fs::path NetworkComputerRoot(std::string_view name) {
  while (!name.empty() && name.front() == '\\') name.remove_prefix(1);
  return MachineRoot() / "network" / AnsiToUtf8(name);
}

void OnMachineReset(std::function<void()> hook) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.reset_hooks.emplace_back(0, std::move(hook));
}

MachineResetHook::MachineResetHook(std::function<void()> hook) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  id_ = ++s.last_hook_id;
  s.reset_hooks.emplace_back(id_, std::move(hook));
}

MachineResetHook::~MachineResetHook() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.reset_hooks, [this](const auto& entry) { return entry.first == id_; });
}

void ResetMachine() {
  State& s = S();
  std::vector<std::pair<unsigned long long, std::function<void()>>> hooks;
  {
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.ensured = false;
    s.info = MachineInfo{};
    hooks = s.reset_hooks;
  }
  for (auto& [id, hook] : hooks) {
    std::string failure;
    try {
      hook();
    } catch (const std::exception& e) {
      failure = std::string("a machine reset hook threw: ") + e.what();
    } catch (...) {
      failure = "a machine reset hook threw something other than an exception";
    }
    if (failure.empty()) continue;
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::lock_guard lock(s.mutex);
    s.reset_failures.push_back(std::move(failure));
  }
}

std::vector<std::string> TakeMachineResetFailures() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return std::exchange(s.reset_failures, {});
}

}  // namespace platform
