// What the host programs (pswhost, qwahost, updhost) share around their host: the script named
// on the command line, the place a program of the printer-driver folder stands when started by
// hand, a stall limit for dialogs no step answers, and the exit codes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "status_host/host_script.h"

namespace status_host {

// Reads a host script in the program's own dialect.
using ScriptReader =
    std::function<bool(const std::string& text, std::vector<ScriptStep>*, ScriptProblem*)>;

// What a host program does with its steps: loads its DLL (false with the reason: exit code 3),
// runs the steps, ends the DLL, and gives the problems of the steps that could not run.
struct HostRun {
  std::function<bool(std::string* why)> load;
  std::function<void(std::vector<ScriptStep>)> run;
  std::function<void()> end;
  std::function<const std::vector<std::string>&()> problems;
};

// Runs `program <script>` as the host programs run: 0 when every step ran, 1 when a step could
// not, 2 for a wrong command line or a bad script (its line named), 3 when the DLL cannot be
// loaded; each said on stderr with the program's name.
int RunHostProgram(int argc, char** argv, const char* name, const ScriptReader& read,
                   const HostRun& host);

// The same with a host of class `Host` (its Load, RunSteps and problems), made once the program
// stands in its folder, as the DLL it loads expects; `end` ends the DLL through it.
template <class Host>
int RunHostProgram(int argc, char** argv, const char* name, const ScriptReader& read,
                   std::function<void(Host&)> end) {
  std::optional<Host> host;
  HostRun run;
  run.load = [&](std::string* why) {
    host.emplace();
    return host->Load(why);
  };
  run.run = [&](std::vector<ScriptStep> steps) { host->RunSteps(std::move(steps)); };
  run.end = [&] { end(*host); };
  run.problems = [&]() -> const std::vector<std::string>& { return host->problems(); };
  return RunHostProgram(argc, argv, name, read, run);
}

}  // namespace status_host
