// The program action and its launcher.
#include "engine/actions/run_program_action.h"

#include <algorithm>
#include <ostream>

#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/path_object.h"
#include "engine/logs/log_values.h"
#include "engine/logs/uninstall_log.h"

namespace {

constexpr size_t kParamCount = 4;
// A new process group at normal priority, without the uninstaller's console.
constexpr DWORD kCreationFlags =
    CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS | DETACHED_PROCESS;
constexpr int kRunAtExitRequest = 5;

}  // namespace

RunProgramAction::RunProgramAction(ActionParams& params, bool asUser) : mAsUser(asUser) {
  FitActionParams(params, kParamCount);
  mProgram = "\"" + params[0] + "\"";
  mProgramName = PathObject(params[0]).GetFileName();
  if (params[1].EqualsNoCase("TRUE"))
    mRunMode = kWait;
  else if (params[1].EqualsNoCase("FALSE"))
    mRunMode = kNoWait;
  else if (params[1].EqualsNoCase("RunLater"))
    mRunMode = kRunLater;
  // The weight counts seconds of progress; a negative count is none.
  mWeight = static_cast<uint32_t>(std::max(0, ReadLeadingInteger(params[2])));
  mArguments = params[3];
  params.clear();
}

bool RunProgramAction::Perform() {
  // The blank stays even without arguments.
  const CStdString command = mProgram + " " + mArguments;
  // Without a normal user's token the program runs with ours.
  HANDLE token = mAsUser ? GetLimitedUserToken() : nullptr;
  bool ok = false;
  if (mRunMode == kWait) {
    // The program may read and write the uninstall log: it sees ours, and we see its changes.
    UninstallLog& log = GetUninstallLog();
    log.Save();
    RunProgramLauncher launcher(this);
    DWORD error = 0, exit_code = 0;
    launcher.LaunchProgram(command.c_str(), true, true, true, token, SW_SHOWNA, kCreationFlags,
                           error, exit_code, false);
    GetUninstallLog().Load(false, false);
    ok = error == 0;
  } else if (mRunMode == kNoWait) {
    ok = LaunchProgram(command.c_str(), true, token, 0, kCreationFlags) == 0;
  } else if (GuiTransfer* gui = GetGuiTransfer()) {
    // Only the command line goes: the GUI starts it with its own token.
    gui->SendRequest(kRunAtExitRequest, command, -1);
    ok = true;
  }
  if (token) CloseHandle(token);
  if (!ok) {
    GetDebugLog() << "RunProgramAction::Perform: could not run " << mProgramName << "."
                  << std::endl;
  }
  return ok;
}

bool RunProgramAction::IsEqual(Action& other) {
  const auto* program = dynamic_cast<const RunProgramAction*>(&other);
  return program && program->mProgram.EqualsNoCase(mProgram.c_str()) &&
         program->mArguments.EqualsNoCase(mArguments.c_str()) &&
         program->mProgramName.EqualsNoCase(mProgramName.c_str()) && program->mRunMode == mRunMode;
}

void RunProgramAction::advanceProgress(uint32_t count) {
  GuiTransfer* gui = GetGuiTransfer();
  if (!gui || mWeight == 0) return;
  const uint32_t units = std::min(count, mWeight);
  gui->Advance(units);
  mWeight -= units;
}

void RunProgramLauncher::OnIdle() {
  if (mAction) mAction->advanceProgress(1);
}
