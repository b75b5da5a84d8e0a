// The console-user start of the help viewer and of the web pages: on the NT family the command line
// is started as the console's user, through that user's session token when the caller may have it
// (a service) and otherwise through a primary copy of the caller's own token, each with the user's
// environment; when neither works, and on the 9x family, it is started plainly in the caller's
// session.
#include "help_session.h"

#include "userenv.h"
#include "utilities/registry.h"
#include "utilities/spy.h"
#include "wtsapi32.h"

namespace {

using GetConsoleSessionIdFn = DWORD(WINAPI*)();
using QueryUserTokenFn = BOOL(WINAPI*)(ULONG, PHANDLE);
using CreateEnvironmentBlockFn = BOOL(WINAPI*)(LPVOID*, HANDLE, BOOL);
using DestroyEnvironmentBlockFn = BOOL(WINAPI*)(LPVOID);

// The session functions, from the system folder's own DLLs only. The libraries stay loaded.
struct SessionFunctions {
  GetConsoleSessionIdFn get_console_session = nullptr;
  QueryUserTokenFn query_user_token = nullptr;
  CreateEnvironmentBlockFn create_environment = nullptr;
  DestroyEnvironmentBlockFn destroy_environment = nullptr;

  // False when a library cannot be loaded, which leaves only the plain start.
  bool Load(CSpy& spy, const CString& name) {
    char system[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
      spy.OutputData(name + ":GetSystemDirectory() failed.");
      return false;
    }
    const CString folder = CString(system) + "\\";
    HMODULE userenv = ::LoadLibraryA(folder + "UserEnv.dll");
    if (!userenv) spy.OutputData(name + " - LoadLibrary()for UserEnv.dll failed.");
    HMODULE wtsapi = ::LoadLibraryA(folder + "wtsapi32.dll");
    if (!wtsapi) spy.OutputData(name + " - LoadLibrary()for wtsapi32.dll failed.");
    HMODULE kernel = ::LoadLibraryA(folder + "kernel32.dll");
    if (!kernel) spy.OutputData(name + " - LoadLibrary()for kernel32.dll failed. Sysdir=" + system);
    if (!userenv || !wtsapi || !kernel) return false;
    create_environment = reinterpret_cast<CreateEnvironmentBlockFn>(
        ::GetProcAddress(userenv, "CreateEnvironmentBlock"));
    destroy_environment = reinterpret_cast<DestroyEnvironmentBlockFn>(
        ::GetProcAddress(userenv, "DestroyEnvironmentBlock"));
    query_user_token =
        reinterpret_cast<QueryUserTokenFn>(::GetProcAddress(wtsapi, "WTSQueryUserToken"));
    get_console_session = reinterpret_cast<GetConsoleSessionIdFn>(
        ::GetProcAddress(kernel, "WTSGetActiveConsoleSessionId"));
    return true;
  }

  // A block for the token's user; false when it cannot be made (the function missing too).
  bool MakeEnvironment(HANDLE token, LPVOID* block) const {
    *block = nullptr;
    return create_environment && create_environment(block, token, FALSE);
  }
};

STARTUPINFOA ShowNormally() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  return startup;
}

BOOL StartAsUser(HANDLE token, char* command_line, LPVOID environment,
                 PROCESS_INFORMATION* process) {
  STARTUPINFOA startup = ShowNormally();
  return ::CreateProcessAsUserA(token, nullptr, command_line, nullptr, nullptr, FALSE,
                                CREATE_UNICODE_ENVIRONMENT, environment, nullptr, &startup,
                                process);
}

}  // namespace

int StartForConsoleUser(char* command_line, const ConsoleStart& caller) {
  const CString name = caller.name;
  CSpy spy;
  SessionFunctions session;
  HANDLE token = nullptr;
  LPVOID environment = nullptr;
  PROCESS_INFORMATION process{};
  BOOL started = FALSE;
  bool plain = true;

  const int os = CRegistry::GetOSVer();
  const bool nt_family = os >= CRegistry::OS_NT4 && os <= CRegistry::OS_VISTA;
  if (nt_family) {
    spy.OutputData(CString(caller.route));
    if (session.Load(spy, name)) {
      DWORD session_id = 0;
      if (session.get_console_session)
        session_id = session.get_console_session();
      else
        spy.OutputData(name + " - GetProcAddress(WTSGetActiveConsoleSessionId) failed.");
      BOOL have_token = session.query_user_token && session.query_user_token(session_id, &token);
      if (!have_token) token = nullptr;
      spy.OutputData(name + " - dSessionId(fpGetConsoleSessionId),bFlag (fpQueryUserToken)");
      spy.OutputData(session_id);
      spy.OutputData(static_cast<int>(have_token));

      if (token) {
        // The console user's own session: this start is the only one.
        if (session.MakeEnvironment(token, &environment)) {
          started = StartAsUser(token, command_line, environment, &process);
          const DWORD error = ::GetLastError();
          spy.OutputData(name + ":: Calling CreateEnvironmentBlock() successful");
          spy.OutputData(static_cast<int>(started));
          ::SetLastError(error);
          plain = false;
        } else {
          spy.OutputData(name + ":: Calling CreateEnvironmentBlock() failed");
        }
      } else {
        // No session token for us: a primary copy of our own user's token.
        ::ImpersonateSelf(SecurityImpersonation);
        HANDLE thread_token = nullptr;
        ::OpenThreadToken(::GetCurrentThread(),
                          TOKEN_QUERY | TOKEN_IMPERSONATE | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY,
                          TRUE, &thread_token);
        ::ImpersonateLoggedOnUser(thread_token);
        ::DuplicateTokenEx(thread_token, TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY,
                           nullptr, SecurityImpersonation, TokenPrimary, &token);
        if (!session.MakeEnvironment(token, &environment)) {
          spy.OutputData(name + " - CreateEnvironmentBlock failed");
        } else if (!(started = StartAsUser(token, command_line, environment, &process))) {
          spy.OutputData(name + " - CreateProcessAsUserA failed");
        } else {
          plain = false;
        }
        // The thread goes back to the process's own token once the copy exists.
        const DWORD error = ::GetLastError();
        ::RevertToSelf();
        if (thread_token) ::CloseHandle(thread_token);
        ::SetLastError(error);
      }
    }
  }

  if (plain) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (nt_family || caller.always_show_normally) startup = ShowNormally();
    started = ::CreateProcessA(nullptr, command_line, nullptr, nullptr, FALSE,
                               NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                               &process);
    const DWORD error = ::GetLastError();
    spy.OutputData(name + " - CreateProcessAsUserA failed, so launch URL through CreateProcess()");
    ::SetLastError(error);
  }

  const DWORD error = ::GetLastError();
  if (environment && session.destroy_environment) session.destroy_environment(environment);
  if (token) ::CloseHandle(token);
  if (started) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    if (caller.trace_error) spy.OutputData(error);
  }
  ::SetLastError(error);
  return started ? 1 : 0;
}

int QvxWinHelp(char* command_line) {
  return StartForConsoleUser(
      command_line,
      {"QvxWinHelp", "QvxWinHelp::Launching Help through CreateProcessAsUser", true, true});
}
