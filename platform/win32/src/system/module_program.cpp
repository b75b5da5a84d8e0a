// The program's own Windows path: what GetModuleFileName(NULL) answers and where the DLL search
// starts.
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/machine.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform::modules {
namespace {

struct Override {
  std::mutex mutex;
  std::optional<std::string> path;
  bool hook = false;
};

Override& O() {
  static Override* o = new Override;
  return *o;
}

std::filesystem::path HostExecutable() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe;
}

}  // namespace

void SetProgramPath(const std::optional<std::string>& windows_path) {
  Override& o = O();
  std::lock_guard lock(o.mutex);
  if (!o.hook) {
    o.hook = true;
    OnMachineReset([] {
      Override& o = O();
      std::lock_guard lock(o.mutex);
      o.path.reset();
    });
  }
  o.path = windows_path;
}

std::string ProgramPath() {
  {
    Override& o = O();
    std::lock_guard lock(o.mutex);
    if (o.path) return *o.path;
  }
  if (const char* program = std::getenv("WINPROGRAM"); program && *program) {
    std::string full;
    if (paths::FullPath(program, &full) == 0) return full;
  }
  std::filesystem::path exe = HostExecutable();
  if (!exe.empty()) {
    if (auto inside = paths::FromHost(exe)) return *inside;
  }
  // An executable outside the machine stands in as a program of its own folder under
  // Program Files, named as on the host (with ".exe" when it has no extension).
  std::string name = exe.empty() ? std::string("program") : Utf8ToAnsi(exe.filename().string());
  std::string stem = name;
  if (name.find('.') == std::string::npos)
    name += ".exe";
  else
    stem = name.substr(0, name.rfind('.'));
  return Machine().ProgramFilesDir() + "\\" + stem + "\\" + name;
}

std::string ProgramFolder() {
  std::string path = ProgramPath();
  size_t slash = path.find_last_of('\\');
  if (slash == std::string::npos) return paths::CurrentDirectory();
  if (slash == 2 && path.size() > 1 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, slash);
}

}  // namespace platform::modules
