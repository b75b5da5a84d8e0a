// The once-per-process line of a path the platform does not model.
#include "platform/internal/not_modelled.h"

#include <mutex>
#include <set>
#include <string>

#include "debugapi.h"
#include "platform/machine.h"
#include "winbase.h"

namespace platform {
namespace {

struct Reported {
  std::mutex mutex;
  std::set<std::string> paths;  // "qvxwin32: function: path" of the lines written
};

Reported& R() {
  static Reported* reported = new Reported;  // never destroyed: late callers still reach it
  return *reported;
}

}  // namespace

void NotModelled(std::string_view function, std::string_view path, std::string_view result) {
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      Reported& r = R();
      std::lock_guard lock(r.mutex);
      r.paths.clear();
    });
  });
  std::string line = "qvxwin32: ";
  line.append(function).append(": ").append(path);
  {
    Reported& r = R();
    std::lock_guard lock(r.mutex);
    if (!r.paths.insert(line).second) return;
  }
  line.append(" not modelled (").append(result).append(")");
  // The caller's last error is its answer to its own caller: writing the line keeps it.
  const DWORD error = GetLastError();
  OutputDebugStringA(line.c_str());
  SetLastError(error);
}

}  // namespace platform
