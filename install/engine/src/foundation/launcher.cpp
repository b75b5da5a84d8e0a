// The program launcher.
#include "engine/foundation/launcher.h"

#include <ostream>

#include <wincrt.h>
#include <winuser.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"

namespace {

constexpr DWORD kPumpStepMs = 1000;

bool IsBatchFile(const CStdString& program) {
  return program.GetLength() >= 4 && program.Right(4).EqualsNoCase(".BAT");
}

// The interpreter's command line for a batch file; the whole line stays one argument of /C.
CStdString BatchCommand(const char* command_line) {
  CStdString command;
  const OSInfo os;
  if (os.Is9X()) {
    PathObject interpreter;
    interpreter.SetDirectory(GetSystemPath(SystemPath::kWindowsDir).GetDirectory().c_str());
    interpreter.SetFileName("Command.com");
    command.Format("%s /C %s", interpreter.GetFullPath().c_str(), command_line);
  } else {
    PathObject interpreter;
    interpreter.SetDirectory(GetSystemPath(SystemPath::kSystemDir).GetDirectory().c_str());
    interpreter.SetFileName("cmd.exe");
    command.Format("%s /C \"%s\"", interpreter.GetFullPath().c_str(), command_line);
  }
  return command;
}

void PumpMessages(bool paint_only) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (paint_only && message.message != WM_PAINT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

void Launcher::LaunchProgram(const char* command_line, bool wait, bool pump, bool change_dir,
                             HANDLE token, std::uint16_t show, DWORD creation_flags, DWORD& error,
                             DWORD& exit_code, bool paint_only) {
  error = 0;
  exit_code = 0;
  if (!command_line || !*command_line) {
    error = ERROR_INVALID_PARAMETER;
    return;
  }
  CStdString first;
  if (!StringTokenizer(command_line, ' ', StringTokenizer::kQuoted).NextToken(first) ||
      first.IsEmpty()) {
    error = ERROR_FILE_NOT_FOUND;
    return;
  }
  const PathObject program(first);

  char previous[MAX_PATH] = {};
  if (change_dir) {
    GetCurrentDirectoryA(MAX_PATH, previous);
    const CStdString folder = program.GetDirectory();
    if (!folder.IsEmpty() && !SetCurrentDirectoryA(folder.c_str())) {
      GetDebugLog() << "Launch:LaunchProgram: could not change dirs to " << folder << std::endl;
      GetDebugLog() << "\tError code " << GetLastError() << std::endl;
    }
  }

  if (IsBatchFile(first)) {
    exit_code = static_cast<DWORD>(wincrt::system(BatchCommand(command_line).c_str()));
  } else {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwX = 1;
    startup.dwY = 1;
    startup.dwFlags = STARTF_USEPOSITION | STARTF_USESHOWWINDOW;
    startup.wShowWindow = show ? show : SW_SHOWNA;
    PROCESS_INFORMATION process{};
    CStdString writable(command_line);  // the call may write into its command line
    const BOOL started =
        token ? CreateProcessAsUserA(token, nullptr, writable.data(), nullptr, nullptr, FALSE,
                                     creation_flags, nullptr, nullptr, &startup, &process)
              : CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, creation_flags,
                               nullptr, nullptr, &startup, &process);
    if (!started) {
      error = GetLastError();
    } else {
      if (wait) {
        if (!pump) {
          WaitForSingleObject(process.hProcess, INFINITE);
        } else {
          while (WaitForSingleObject(process.hProcess, kPumpStepMs) == WAIT_TIMEOUT) {
            PumpMessages(paint_only);
            OnIdle();
          }
        }
        GetExitCodeProcess(process.hProcess, &exit_code);
      }
      CloseHandle(process.hProcess);
      CloseHandle(process.hThread);
    }
  }

  if (change_dir) SetCurrentDirectoryA(previous);
}

DWORD LaunchProgram(const char* command_line, bool change_dir, HANDLE token, std::uint16_t show,
                    DWORD creation_flags) {
  DWORD error = 0, exit_code = 0;
  Launcher().LaunchProgram(command_line, false, false, change_dir, token, show, creation_flags,
                           error, exit_code, false);
  return error;
}

DWORD LaunchProgramAndWait(const char* command_line, bool pump, DWORD& exit_code, bool change_dir,
                           HANDLE token, std::uint16_t show, DWORD creation_flags,
                           bool paint_only) {
  DWORD error = 0;
  Launcher().LaunchProgram(command_line, true, pump, change_dir, token, show, creation_flags, error,
                           exit_code, paint_only);
  return error;
}
