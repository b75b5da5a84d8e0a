// updhost: the web-update host as a program. It runs a script (see update_script.h) on the
// machine named by WINROOT as a program of the printer-driver folder, beside zarnupd.dll, which
// it finds by name, and ends by releasing the DLL. Every call, result and callback is in
// "upd_host.txt" in the machine root. Nothing reaches a network: the script's lines are the
// download's reports.
//
//   updhost <script>    exit code 0 when every step ran, 1 when a step could not, 2 for a bad
//                       script (its line is named), 3 when zarnupd.dll cannot be loaded
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/modules.h"
#include "platform/testing/ui_testing.h"
#include "update_host/update_host.h"
#include "update_host/update_script.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: updhost <script>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "updhost: cannot read " << argv[1] << "\n";
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<status_host::ScriptStep> steps;
  status_host::ScriptProblem problem;
  if (!update_host::ParseUpdateScript(text, &steps, &problem)) {
    std::cerr << "updhost: " << argv[1] << "(" << problem.line << "): " << problem.text << "\n";
    return 2;
  }
  // Started by hand, it stands beside the web update DLL in the printer-driver folder.
  const char* program = std::getenv("WINPROGRAM");
  if (!program || !*program) {
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, sizeof system);
    platform::modules::SetProgramPath(std::string(system) +
                                      "\\spool\\drivers\\x64\\3\\updhost.exe");
  }
  update_host::UpdateHost host;
  std::string why;
  if (!host.Load(&why)) {
    std::cerr << "updhost: " << why << "\n";
    return 3;
  }
  // A dialog that no step answers ends the run instead of hanging it.
  platform::ui::SetStallLimit(std::chrono::milliseconds(10000));
  host.RunSteps(std::move(steps));
  // A host that ends closes the progress window and releases the DLL's modules last.
  host.TerminateProgress();
  host.Terminate();
  for (const std::string& line : host.problems()) std::cerr << "updhost: " << line << "\n";
  if (platform::ui::Stalled()) std::cerr << "updhost: a dialog waited with no step left\n";
  return host.problems().empty() ? 0 : 1;
}
