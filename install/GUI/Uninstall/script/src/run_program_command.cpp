// RunProgram and RunProgramAsUser: a program of the machine started now, waited for, or opened
// through the shell. The user form runs every start with a normal user's token, so that nothing
// the uninstaller starts for the user keeps its administrator rights.
#include <windows.h>
#include <shellapi.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/run_program_action.h"
#include "engine/foundation/text_resolver.h"
#include "script/script_control.h"
#include "script_text.h"

using script_text::Is;
using script_text::Resolved;

namespace {

// Detached, normal priority, new process group.
constexpr DWORD kCreationFlags = 552;

// While a program is waited for, only the windows' painting goes on.
class PaintingLauncher : public Launcher {
 public:
  void OnIdle() override {
    if (ScriptHost* host = ScriptControl::GetHost()) host->PumpPaint();
  }
};

// The command interpreter would give these their meaning in a batch file's arguments.
bool HasInterpreterMetacharacters(const CStdString& text) {
  return text.find_first_of("&|<>^") != std::string::npos;
}

bool IsBatchFile(const PathObject& path) {
  const CStdString name = path.GetFileName();
  return name.GetLength() >= 4 && name.Right(4).EqualsNoCase(".BAT");
}

class TokenHolder {
 public:
  explicit TokenHolder(HANDLE token) : token_(token) {}
  ~TokenHolder() {
    if (token_) CloseHandle(token_);
  }
  TokenHolder(const TokenHolder&) = delete;
  TokenHolder& operator=(const TokenHolder&) = delete;
  HANDLE get() const { return token_; }

 private:
  HANDLE token_;
};

}  // namespace

void ScriptControl::runProgram(bool as_user, std::vector<CStdString>& p) {
  const size_t n = p.size();
  const PathObject program(Resolved(p[0]));
  if (!FileOp::Exists(program)) {
    GetDebugLog() << "ScriptControl::RunScript:RunProgram-RunProgramAsUser: Invalid Command Path '"
                  << program.GetFullPath() << "'" << std::endl;
    return;
  }
  CStdString command_line = "\"" + program.GetFullPath() + "\"";
  CStdString arguments;
  if (n == 3) {
    arguments = Resolved(p[2]);
    command_line += " " + arguments;
  }
  DWORD error = 0;
  if (n == 3 && IsBatchFile(program) && HasInterpreterMetacharacters(arguments)) {
    error = ERROR_INVALID_PARAMETER;
  } else if (n >= 2 && Is(p[1], "shell")) {
    const HINSTANCE result = ShellExecuteA(nullptr, "open", program.GetFullPath().c_str(), nullptr,
                                           nullptr, SW_SHOWNORMAL);
    error = reinterpret_cast<INT_PTR>(result) > 32 ? 0 : static_cast<DWORD>(-1);
  } else {
    const TokenHolder token(as_user ? RunProgramAction::GetLimitedUserToken() : nullptr);
    if (n >= 2 && Is(p[1], "wait")) {
      PaintingLauncher launcher;
      DWORD exit_code = 0;
      launcher.LaunchProgram(command_line.c_str(), true, true, true, token.get(), 0, kCreationFlags,
                             error, exit_code, true);
    } else {
      error = LaunchProgram(command_line.c_str(), true, token.get(), 0, kCreationFlags);
    }
  }
  if (error == 0) return;
  GetDebugLog() << "ScriptControl::RunScript:RunProgram-RunProgramAsUser: Error code '"
                << static_cast<unsigned long>(error) << "' was returned when running the program "
                << command_line << std::endl;
  if (n == 5) ShowMessageBox(nullptr, ResolveText(p[3]), ResolveText(p[4]), kDialogIconError);
}
