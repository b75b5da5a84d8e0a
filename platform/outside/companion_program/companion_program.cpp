// companion_program: a stand-in for the programs the setup back-end starts. Its section in
// "companions.ini" at the machine root, named by its own file name in lower case, says how it
// ends:
//   [qvxcentre.exe]
//   ExitCode=3        the exit code (default 0)
//   RunMs=1000        ends after this many milliseconds
//   Event=Name        ends when the named event is set (RunMs then bounds the wait; default
//                     10 s)
// Without a section it ends at once with 0. Each start appends its command line to
// "companions.txt" at the machine root.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "platform/machine_root.h"
#include "windows.h"

namespace {

std::string OwnName() {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// The keys of one section of the file at the machine root (a file of the host, not a path of
// the machine).
std::map<std::string, std::string> Section(const std::string& name) {
  std::map<std::string, std::string> keys;
  std::ifstream in(platform::MachineRoot() / "companions.ini");
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      std::string section = line.substr(1, line.find(']') - 1);
      std::transform(section.begin(), section.end(), section.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      inside = section == name;
    } else if (inside && line.find('=') != std::string::npos) {
      keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
  }
  return keys;
}

UINT Number(const std::map<std::string, std::string>& keys, const char* key) {
  const auto found = keys.find(key);
  return found == keys.end() ? 0
                             : static_cast<UINT>(std::strtoul(found->second.c_str(), nullptr, 10));
}

}  // namespace

int main() {
  const std::string section = OwnName();
  const auto keys = Section(section);
  const UINT exit_code = Number(keys, "ExitCode");
  const UINT run_ms = Number(keys, "RunMs");
  const std::string event = keys.count("Event") ? keys.at("Event") : std::string();
  {
    std::ofstream record(platform::MachineRoot() / "companions.txt", std::ios::app);
    record << section << '\t' << ::GetCommandLineA() << '\n';
  }
  if (!event.empty()) {
    HANDLE handle = ::CreateEventA(nullptr, TRUE, FALSE, event.c_str());
    if (handle) {
      ::WaitForSingleObject(handle, run_ms ? run_ms : 10000);
      ::CloseHandle(handle);
    }
  } else if (run_ms) {
    ::Sleep(run_ms);
  }
  return static_cast<int>(exit_code);
}
