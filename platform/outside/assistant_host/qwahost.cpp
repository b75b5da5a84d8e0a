// qwahost: the printer assistant host as a program. It runs a script (see assistant_script.h)
// on the machine named by WINROOT as a program of the printer-driver folder, where it finds
// zarnlpa.dll by name, and ends by ending the assistant. Every call, result and callback is in
// "qwa_host.txt" in the machine root.
//
//   qwahost <script>    exit code 0 when every step ran, 1 when a step could not, 2 for a bad
//                       script (its line is named), 3 when zarnlpa.dll cannot be loaded
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "assistant_host/assistant_host.h"
#include "assistant_host/assistant_script.h"
#include "platform/modules.h"
#include "platform/testing/ui_testing.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qwahost <script>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "qwahost: cannot read " << argv[1] << "\n";
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<status_host::ScriptStep> steps;
  status_host::ScriptProblem problem;
  if (!assistant_host::ParseAssistantScript(text, &steps, &problem)) {
    std::cerr << "qwahost: " << argv[1] << "(" << problem.line << "): " << problem.text << "\n";
    return 2;
  }
  // Started by hand, it stands where an assistant program of the printer driver stands.
  const char* program = std::getenv("WINPROGRAM");
  if (!program || !*program) {
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, sizeof system);
    platform::modules::SetProgramPath(std::string(system) +
                                      "\\spool\\drivers\\x64\\3\\qwahost.exe");
  }
  assistant_host::AssistantHost host;
  std::string why;
  if (!host.Load(&why)) {
    std::cerr << "qwahost: " << why << "\n";
    return 3;
  }
  // A dialog that no step answers ends the run instead of hanging it.
  platform::ui::SetStallLimit(std::chrono::milliseconds(10000));
  host.RunSteps(std::move(steps));
  // A host that ends ends the assistant first.
  host.TerminateNow();
  for (const std::string& line : host.problems()) std::cerr << "qwahost: " << line << "\n";
  if (platform::ui::Stalled()) std::cerr << "qwahost: a dialog waited with no step left\n";
  return host.problems().empty() ? 0 : 1;
}
