// wincrt::system: the C run time's system() on the machine, which hands the command to the
// machine's command interpreter (ComSpec: cmd.exe of the system folder) with /c and waits.
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/environment.h"
#include "platform/machine.h"
#include "wincrt.h"
#include "windows.h"

namespace {

std::string CommandInterpreter() {
  if (auto comspec = platform::environment::Get("ComSpec"); comspec && !comspec->empty())
    return *comspec;
  const platform::MachineInfo& m = platform::Machine();
  return m.nt ? m.SystemDir() + "\\cmd.exe" : m.WindowsDir() + "\\command.com";
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_BAD_EXE_FORMAT:
      return ENOEXEC;
    case ERROR_NOT_ENOUGH_MEMORY:
      return ENOMEM;
    case ERROR_BAD_ENVIRONMENT:
      return E2BIG;
    default:
      return EACCES;
  }
}

}  // namespace

namespace wincrt {

int system(const char* command) {
  const std::string shell = CommandInterpreter();
  if (!command) {
    // Whether there is an interpreter to run commands at all.
    DWORD attributes = GetFileAttributesA(shell.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return 1;
    errno = ENOENT;
    return 0;
  }
  // The child writes to the same streams: what this process wrote comes first.
  std::fflush(nullptr);
  std::string line = shell.find(' ') == std::string::npos ? shell : "\"" + shell + "\"";
  line += " /c ";
  line += command;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(shell.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    errno = ErrnoOf(GetLastError());
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  if (!GetExitCodeProcess(process.hProcess, &code)) code = static_cast<DWORD>(-1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace wincrt
