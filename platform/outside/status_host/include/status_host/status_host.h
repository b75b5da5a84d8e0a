// The status-window host: what a printer's status program does with zarnpsw.dll. It loads the
// DLL by name with its five exports, hands it the scripted printer's records with every
// display call, answers the DLL's callbacks from what the script queued, runs its message loop
// with PSWFilterDllMsg first, and writes every call, result and callback to "psw_host.txt" in
// the machine root. Script steps run from the loop's queue when it goes idle, so also inside
// the DLL's modal loops, as a real host's timers do.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "status/exports.h"
#include "status_host/host_script.h"
#include "status_host/scripted_printer.h"

namespace status_host {

// The record file's name in the machine root.
inline constexpr const char* kHostRecord = "psw_host.txt";

class StatusHost {
 public:
  StatusHost();
  ~StatusHost();
  StatusHost(const StatusHost&) = delete;
  StatusHost& operator=(const StatusHost&) = delete;

  // Loads "zarnpsw.dll" by name and finds its five exports; false, with the reason, when the
  // module or an export is missing (nothing stays loaded then).
  bool Load(std::string* why);
  bool Loaded() const { return module_ != nullptr; }

  // The exports, with the scripted printer's records; each call and result is recorded.
  int DisplayAlert(const std::vector<BYTE>& bytes);
  int DisplayOtherError(const std::vector<BYTE>& bytes);
  int QueryIsAlertDisplayed();
  int Terminate();
  BOOL FilterDllMsg(MSG* message);

  // Answers the DLL's callbacks take: the next callback of `code` answers `answer`; the next
  // CBQueryOtherError writes `bytes` (with none queued it writes zeros: the printer is well;
  // with no answer queued CBCacheErrorExit answers 1, the condition is gone, the others 0).
  void QueueAnswer(int code, int answer);
  void QueueErrorBytes(std::vector<BYTE> bytes);
  // The button that the next message box of the DLL is answered with (without one it takes
  // its default button).
  void QueueBoxAnswer(int button);

  // Runs the steps, one each time the thread's loop goes idle, then ends the loop; answers the
  // loop's exit code. A step whose window does not come within two seconds is recorded as
  // missed and the next one runs; a "gone" step waits as long as its window is up on a desktop.
  int RunSteps(std::vector<ScriptStep> steps);
  // The host's own loop: every message goes through PSWFilterDllMsg first.
  int MessageLoop();

  ScriptedPrinter& printer() { return printer_; }
  // What the steps could not do, one line each.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  // Both display exports take the same arguments.
  int Display(const char* name, PSWDisplayAlertFn display, const std::vector<BYTE>& bytes);
  static int Callback(int code, int value, BYTE* data);
  int Answer(int code, int value, BYTE* data);
  void RunNext();
  void RunStep(const ScriptStep& step);
  // A "gone" step: looks again at the next idle until its window is gone or nobody can close
  // it.
  void WaitUntilGone(const ScriptStep& step);
  // Ends the DLL's message box open on this thread with the queued answer; false for none.
  bool AnswerOpenBox();
  void Write(const std::string& line);

  ScriptedPrinter printer_;
  HMODULE module_ = nullptr;
  HMODULE utilities_ = nullptr;
  PSWDisplayAlertFn display_alert_ = nullptr;
  PSWDisplayOtherErrorFn display_other_error_ = nullptr;
  PSWQueryIsAlertDisplayedFn query_ = nullptr;
  PSWTerminateFn terminate_ = nullptr;
  PSWFilterDllMsgFn filter_ = nullptr;
  std::deque<std::pair<int, int>> answers_;
  std::deque<std::vector<BYTE>> error_bytes_;
  std::deque<int> box_answers_;
  std::deque<ScriptStep> steps_;
  unsigned long long step_deadline_ = 0;  // real milliseconds, for a step that waits
  std::vector<std::string> problems_;
  StatusHost* previous_ = nullptr;
};

// "80 02": bytes as the record writes them.
std::string HexText(const BYTE* bytes, int count);

}  // namespace status_host
