// The part of a DLL host's script that every host runs alike: the scripted printer and its
// "set" lines, the callback answers and message-box answers the script queues, the steps on
// windows (click, key, picture, gone) and waits, run one each time the thread's loop goes idle
// (so also inside the DLL's modal loops), and the host's record file. A host adds the steps
// that call its DLL's exports.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "status_host/host_script.h"
#include "status_host/scripted_printer.h"
#include "windows.h"

namespace status_host {

class HostSteps {
 public:
  explicit HostSteps(std::string record_name);
  virtual ~HostSteps();
  HostSteps(const HostSteps&) = delete;
  HostSteps& operator=(const HostSteps&) = delete;

  // The next callback of `code` answers `answer`.
  void QueueAnswer(int code, int answer);
  // The button that the next message box of the DLL is answered with (without one it takes
  // its default button).
  void QueueBoxAnswer(int button);

  // Runs the steps, one each time the thread's loop goes idle, then ends the loop; answers the
  // loop's exit code. A step whose window does not come within two seconds is recorded as
  // missed and the next one runs; a "gone" step waits as long as its window is up on a desktop.
  int RunSteps(std::vector<ScriptStep> steps);
  // The host's own loop: every message goes through the DLL's filter first.
  int MessageLoop();

  ScriptedPrinter& printer() { return printer_; }
  // What the steps could not do, one line each.
  const std::vector<std::string>& problems() const { return problems_; }

 protected:
  // The steps of the host's own exports; the shared ones are run here.
  virtual void RunHostStep(const ScriptStep& step) = 0;
  // The DLL's look at a message of the loop; nonzero when it took it.
  virtual BOOL FilterMessage(MSG* message) = 0;
  // The queued answer to a callback of that code, else `otherwise`.
  int TakeAnswer(int code, int otherwise);
  void Problem(const ScriptStep& step, const std::string& why);
  void Write(const std::string& line);

  ScriptedPrinter printer_;

 private:
  void RunNext();
  void RunStep(const ScriptStep& step);
  // A "gone" step: looks again at the next idle until its window is gone or nobody can close
  // it.
  void WaitUntilGone(const ScriptStep& step);
  // Ends the DLL's message box open on this thread with the queued answer; false for none.
  bool AnswerOpenBox();

  std::string record_name_;
  std::deque<std::pair<int, int>> answers_;
  std::deque<int> box_answers_;
  std::deque<ScriptStep> steps_;
  unsigned long long step_deadline_ = 0;  // real milliseconds, for a step that waits
  std::vector<std::string> problems_;
};

}  // namespace status_host
