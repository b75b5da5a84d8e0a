// CreateProcess and CreateProcessAsUser. A program on the machine is a Linux executable or
// script with its run bit; it is started for real with posix_spawn:
//   argv     the program's host path, then the rest of the command line split by the Windows
//            (C runtime) rules;
//   folder   the host folder of the child's current folder;
//   environ  this process's Linux environment, with WINROOT (the machine), WINPROGRAM (the
//            program's Windows path, for GetModuleFileName(NULL)), WINCWD (its current folder),
//            WINCMDLINE (the command line as given), WINSTARTUPFLAGS and WINSHOWWINDOW (from
//            STARTUPINFO) and the Windows environment as WINENV_* variables.
// Every start is appended to the launch record.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/environment.h"
#include "platform/testing/faults.h"
#include "platform/records/launch_record.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/text.h"
#include "process_internal.h"
#include "token.h"

extern char** environ;

namespace platform::process {
namespace {

// Variables this process's own start-up may have had that must not reach the child.
bool IsPassedOn(std::string_view entry) {
  static const char* const kOwn[] = {"WINROOT=",       "WINPROGRAM=",      "WINCWD=", "WINCMDLINE=",
                                     "WINSHOWWINDOW=", "WINSTARTUPFLAGS=", "WINENV_"};
  for (const char* own : kOwn)
    if (entry.rfind(own, 0) == 0) return true;
  return false;
}

std::vector<std::pair<std::string, std::string>> ParseWideBlock(const void* block) {
  std::vector<std::pair<std::string, std::string>> out;
  const char16_t* p = static_cast<const char16_t*>(block);
  while (*p) {
    std::u16string entry;
    while (*p) entry += *p++;
    ++p;
    std::string text = Utf8ToAnsi(Utf16ToUtf8(entry));
    size_t eq = text.find('=', 1);  // "=C:=C:\dir" names start with '='
    if (eq == std::string::npos) continue;
    out.emplace_back(text.substr(0, eq), text.substr(eq + 1));
  }
  return out;
}

bool IsRunnable(const paths::Resolved& file) {
  struct stat st {};
  if (stat(file.host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!(st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))) return false;
  return access(file.host.c_str(), X_OK) == 0;
}

DWORD ErrorOfSpawn(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;  // a script's interpreter is missing
    case ENOEXEC:
    case EACCES:
    case ELIBBAD:
      return ERROR_BAD_EXE_FORMAT;
    case ENOMEM:
    case EAGAIN:
      return ERROR_NOT_ENOUGH_MEMORY;
    case E2BIG:
      return ERROR_BAD_ENVIRONMENT;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

// A ".bat" or ".cmd" file, by its name's ending in any case.
bool IsBatchFile(const std::string& path) {
  if (path.size() < 4) return false;
  const std::string ending = path.substr(path.size() - 4);
  return EqualNoCaseAnsi(ending, ".bat") || EqualNoCaseAnsi(ending, ".cmd");
}

}  // namespace

DWORD Start(const StartRequest& request, PROCESS_INFORMATION* info) {
  ReapOrphans();
  // The current folder first: a relative program path is taken against the caller's.
  std::string folder = paths::CurrentDirectory();
  if (request.directory) {
    paths::Resolved dir;
    if (DWORD error = paths::Resolve(*request.directory, &dir)) return error;
    if (!dir.exists || !dir.is_directory) return ERROR_DIRECTORY;
    folder = dir.full;
  }
  paths::Resolved program;
  std::string_view rest;
  if (request.application) {
    if (DWORD error = paths::Resolve(*request.application, &program)) return error;
    if (!program.exists) return program.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    if (program.is_directory) return ERROR_ACCESS_DENIED;
    // By convention the command line starts with the program: the arguments follow it.
    FirstToken(request.command_line, &rest);
  } else {
    Program found;
    if (DWORD error = FindProgram(request.command_line, &found)) return error;
    program = found.file;
    rest = found.rest;
  }
  // A batch file runs through the command interpreter, as Windows does: "cmd.exe /c" and the
  // line in quotes, which the interpreter takes off again.
  std::string command_line = request.command_line;
  std::string arguments(rest);
  if (IsBatchFile(program.full)) {
    const std::string interpreter = Machine().SystemDir() + "\\cmd.exe";
    if (DWORD error = paths::Resolve(interpreter, &program)) return error;
    if (!program.exists) return ERROR_FILE_NOT_FOUND;
    arguments = "/c \"" + request.command_line + "\"";
    command_line = interpreter + " " + arguments;
  }
  if (!IsRunnable(program)) return ERROR_BAD_EXE_FORMAT;

  paths::Resolved host_folder;
  if (DWORD error = paths::Resolve(folder, &host_folder)) return error;

  std::vector<std::string> args = {program.host.string()};
  for (std::string& arg : SplitArguments(arguments)) args.push_back(AnsiToUtf8(arg));

  std::vector<std::pair<std::string, std::string>> windows_env;
  if (!request.environment)
    windows_env = environment::All();
  else if (request.flags & CREATE_UNICODE_ENVIRONMENT)
    windows_env = ParseWideBlock(request.environment);
  else
    windows_env = environment::ParseBlock(static_cast<const char*>(request.environment));

  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    if (!IsPassedOn(*e)) env.emplace_back(*e);
  env.push_back("WINROOT=" + MachineRoot().string());
  env.push_back("WINPROGRAM=" + program.full);
  env.push_back("WINCWD=" + folder);
  env.push_back("WINCMDLINE=" + command_line);
  if (request.startup.dwFlags & STARTF_USESHOWWINDOW)
    env.push_back("WINSHOWWINDOW=" + std::to_string(request.startup.wShowWindow));
  env.push_back("WINSTARTUPFLAGS=" + std::to_string(request.startup.dwFlags));
  for (std::string& v : environment::ToChildVariables(windows_env)) env.push_back(std::move(v));

  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, host_folder.host.c_str());
  // Only the standard streams: a descriptor that holds a lock of this process (a named
  // object, the registry) must not live on in the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  short spawn_flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (request.flags & CREATE_NEW_PROCESS_GROUP) {
    spawn_flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  posix_spawnattr_setflags(&attributes, spawn_flags);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  pid_t pid = 0;
  int spawned =
      posix_spawn(&pid, program.host.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return ErrorOfSpawn(spawned);

  InsertChild(pid, info);

  launches::LaunchRecord record;
  record.api = request.api;
  record.parent_pid = static_cast<DWORD>(getpid());
  record.pid = static_cast<DWORD>(pid);
  record.program = program.full;
  record.command_line = command_line;
  record.folder = folder;
  record.flags = request.flags;
  record.startup_flags = request.startup.dwFlags;
  record.show = request.startup.wShowWindow;
  record.user = request.user;
  if (request.startup.lpDesktop) record.desktop = request.startup.lpDesktop;
  if (request.startup.lpTitle) record.title = request.startup.lpTitle;
  record.verb = request.verb;
  record.file = request.file;
  launches::Append(record);
  return 0;
}

}  // namespace platform::process

namespace {

using platform::process::StartRequest;

BOOL CreateCommon(StartRequest& request, LPCSTR application, LPSTR command_line, DWORD flags,
                  LPVOID environment, LPCSTR directory, LPSTARTUPINFOA startup,
                  LPPROCESS_INFORMATION info) {
  if (!startup || !info || (!application && !command_line)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *info = PROCESS_INFORMATION{};
  if (application) request.application = std::string(application);
  request.command_line = command_line ? command_line : application;
  if (request.command_line.size() >= 32768) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  request.flags = flags;
  request.environment = environment;
  if (directory) request.directory = std::string(directory);
  request.startup = *startup;
  if (DWORD error = platform::process::Start(request, info)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

extern "C" BOOL WINAPI CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine,
                                      LPSECURITY_ATTRIBUTES lpProcessAttributes,
                                      LPSECURITY_ATTRIBUTES lpThreadAttributes,
                                      BOOL bInheritHandles, DWORD dwCreationFlags,
                                      LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
                                      LPSTARTUPINFOA lpStartupInfo,
                                      LPPROCESS_INFORMATION lpProcessInformation) {
  if (platform::TakeFault("CreateProcessA")) return FALSE;
  StartRequest request;
  request.api = "CreateProcessA";
  return CreateCommon(request, lpApplicationName, lpCommandLine, dwCreationFlags, lpEnvironment,
                      lpCurrentDirectory, lpStartupInfo, lpProcessInformation);
}

extern "C" BOOL WINAPI CreateProcessAsUserA(
    HANDLE hToken, LPCSTR lpApplicationName, LPSTR lpCommandLine,
    LPSECURITY_ATTRIBUTES lpProcessAttributes, LPSECURITY_ATTRIBUTES lpThreadAttributes,
    BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
    LPSTARTUPINFOA lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation) {
  if (platform::TakeFault("CreateProcessAsUserA")) return FALSE;
  // A primary token that may be handed to a new process.
  auto token = platform::tokens::TokenFromHandle(
      hToken, TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY);
  if (!token) return FALSE;
  if (token->type() != TokenPrimary) {
    SetLastError(ERROR_BAD_TOKEN_TYPE);
    return FALSE;
  }
  StartRequest request;
  request.api = "CreateProcessAsUserA";
  request.as_user = true;
  // The token's account: the console's user for a session token, else the machine's user.
  request.user =
      token->state()->user.empty() ? platform::Machine().user_name : token->state()->user;
  return CreateCommon(request, lpApplicationName, lpCommandLine, dwCreationFlags, lpEnvironment,
                      lpCurrentDirectory, lpStartupInfo, lpProcessInformation);
}

extern "C" void WINAPI GetStartupInfoA(LPSTARTUPINFOA lpStartupInfo) {
  if (!lpStartupInfo) return;
  *lpStartupInfo = STARTUPINFOA{};
  lpStartupInfo->cb = sizeof(STARTUPINFOA);
  // What the parent's STARTUPINFO asked for, as CreateProcess passed it on.
  if (const char* flags = std::getenv("WINSTARTUPFLAGS"))
    lpStartupInfo->dwFlags =
        static_cast<DWORD>(std::strtoul(flags, nullptr, 10)) &
        (STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK | STARTF_FORCEOFFFEEDBACK);
  if (const char* show = std::getenv("WINSHOWWINDOW")) {
    lpStartupInfo->dwFlags |= STARTF_USESHOWWINDOW;
    lpStartupInfo->wShowWindow = static_cast<WORD>(std::strtoul(show, nullptr, 10));
  }
}

namespace {

// One argument quoted so that the Windows rules give it back unchanged.
std::string QuoteArgument(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

std::string OwnCommandLine() {
  if (const char* given = std::getenv("WINCMDLINE")) return given;
  std::string line = "\"" + platform::modules::ProgramPath() + "\"";
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t start = all.find('\0');  // argv[0] is the host path: the program stands for it
  while (start != std::string::npos && start + 1 < all.size()) {
    size_t end = all.find('\0', start + 1);
    if (end == std::string::npos) end = all.size();
    line += " " + QuoteArgument(platform::Utf8ToAnsi(all.substr(start + 1, end - start - 1)));
    start = end;
  }
  return line;
}

}  // namespace

extern "C" LPSTR WINAPI GetCommandLineA() {
  // Made once and kept for the life of the process, as Windows keeps it.
  static std::string* line = new std::string(OwnCommandLine());
  return line->data();
}

extern "C" UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT uCmdShow) {
  if (!lpCmdLine) return 0;
  std::string line = lpCmdLine;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(uCmdShow);
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info)) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND:
        return 2;
      case ERROR_PATH_NOT_FOUND:
        return 3;
      // Windows' answer for a file that is no program, whichever way the start found it out.
      case ERROR_BAD_FORMAT:
      case ERROR_BAD_EXE_FORMAT:
        return 11;
      default:
        return 0;
    }
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return 33;
}
