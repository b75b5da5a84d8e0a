// A program that a process test starts on the machine: it writes what it learnt from its
// parent (program path, current folder, an environment variable, the show command, its
// arguments) to the file named by its first argument, and exits with 5.
#include <fstream>

#include "platform/paths.h"
#include "windows.h"

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  char mark[256] = {};
  DWORD got = GetEnvironmentVariableA("QVX_MARK", mark, sizeof mark);
  STARTUPINFOA startup{};
  GetStartupInfoA(&startup);
  platform::paths::Resolved out;
  if (platform::paths::Resolve(argv[1], &out) != 0) return 2;
  std::ofstream file(out.host, std::ios::binary);
  file << "program=" << program << "\n";
  file << "folder=" << folder << "\n";
  file << "mark=" << (got ? mark : "(none)") << "\n";
  file << "show="
       << ((startup.dwFlags & STARTF_USESHOWWINDOW) ? std::to_string(startup.wShowWindow) : "-")
       << "\n";
  for (int i = 2; i < argc; ++i) file << "arg=" << argv[i] << "\n";
  file << "command=" << GetCommandLineA() << "\n";
  return 5;
}
