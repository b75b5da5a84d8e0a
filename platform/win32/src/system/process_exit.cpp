// ExitProcess and the exit codes wider than a Linux exit status: the ending process leaves its
// whole code in <machine root>/exit_codes/<pid>, and its parent takes it from there when it
// reaps the child and the low byte agrees with the status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine_root.h"
#include "process_internal.h"

namespace platform::process {
namespace {

std::filesystem::path ExitCodePath(long pid) {
  return MachineRoot() / "exit_codes" / std::to_string(pid);
}

}  // namespace

DWORD FullExitCode(int pid, DWORD status) {
  const std::filesystem::path path = ExitCodePath(pid);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return status;
  unsigned long long code = 0;
  bool read = static_cast<bool>(std::ifstream(path) >> code);
  std::filesystem::remove(path, ec);
  return read && code <= 0xFFFFFFFFull && (code & 0xFF) == status ? static_cast<DWORD>(code)
                                                                  : status;
}

}  // namespace platform::process

extern "C" void WINAPI ExitProcess(UINT uExitCode) {
  std::fflush(nullptr);
  const std::filesystem::path path = platform::process::ExitCodePath(getpid());
  std::error_code ec;
  if (uExitCode > 0xFF) {
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".new";
    { std::ofstream(temp) << uExitCode; }
    std::filesystem::rename(temp, path, ec);
  } else {
    std::filesystem::remove(path, ec);  // a code left by an earlier process of this pid
  }
  std::exit(static_cast<int>(uExitCode & 0xFF));
}
