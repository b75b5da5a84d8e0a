// Inside process starting: the Windows command-line rules, the program search, and the one
// start routine that CreateProcess and ShellExecute share.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/paths.h"
#include "processapi.h"

namespace platform::process {

// The arguments of a command line as the C runtime splits them (and CommandLineToArgvW):
// blanks separate, quotes group, 2n backslashes before a quote give n and the quote counts,
// 2n+1 give n and a literal quote, "" inside quotes is a literal quote, and an unbalanced quote
// runs to the end.
std::vector<std::string> SplitArguments(std::string_view text);

// The first token of a command line as Windows takes the program from it: quoted, up to the
// next quote (or the end, when it is not closed); otherwise up to the first blank. `rest` gets
// what follows the token.
std::string FirstToken(std::string_view command_line, std::string_view* rest);

struct Program {
  paths::Resolved file;   // the program on the machine
  std::string_view rest;  // the command line after the program's token
};

// Finds the program of a command line without an application name: the first token, and when
// it is unquoted and holds blanks, each longer run of it in turn ("C:\Program", then
// "C:\Program Files\T\t.exe" ...); ".exe" is added to a name without an extension; a name
// without a folder is searched for in the program's folder, the current folder, the system
// folder, the 16-bit system folder, the Windows folder and the PATH. Returns 0 or the error.
[[nodiscard]] DWORD FindProgram(std::string_view command_line, Program* out);
// Finds a name (no quotes) as FindProgram finds each candidate: true when found.
[[nodiscard]] bool SearchProgram(std::string_view name, paths::Resolved* out);

struct StartRequest {
  const char* api = "CreateProcessA";
  std::optional<std::string> application;  // lpApplicationName
  std::string command_line;
  DWORD flags = 0;
  const void* environment = nullptr;  // lpEnvironment
  std::optional<std::string> directory;
  STARTUPINFOA startup{};
  bool as_user = false;
  std::string user;
  // ShellExecute's verb and file, for the record.
  std::string verb;
  std::string file;
};

// Handles on a child just started: its process and its main thread, both signalled when it
// ends.
void InsertChild(int pid, PROCESS_INFORMATION* info);
// Reaps children whose handles were all closed before they ended.
void ReapOrphans();

// The whole exit code of a child that ended with the 8-bit status `status` (ExitProcess leaves
// a larger code on the machine for its parent); the status itself when it left none.
DWORD FullExitCode(int pid, DWORD status);

// Starts the program for real and records the start. Returns 0 or the Windows error.
[[nodiscard]] DWORD Start(const StartRequest& request, PROCESS_INFORMATION* info);

}  // namespace platform::process
