// The host programs' shared run: see host_program.h.
#include "status_host/host_program.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/modules.h"
#include "platform/testing/ui_testing.h"

namespace status_host {

int RunHostProgram(int argc, char** argv, const char* name, const ScriptReader& read,
                   const HostRun& host) {
  if (argc != 2) {
    std::cerr << "usage: " << name << " <script>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << name << ": cannot read " << argv[1] << "\n";
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<ScriptStep> steps;
  ScriptProblem problem;
  if (!read(text, &steps, &problem)) {
    std::cerr << name << ": " << argv[1] << "(" << problem.line << "): " << problem.text << "\n";
    return 2;
  }
  // Started by hand, it stands where a program of the printer driver stands, beside its DLL.
  const char* program = std::getenv("WINPROGRAM");
  if (!program || !*program) {
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, sizeof system);
    platform::modules::SetProgramPath(std::string(system) + "\\spool\\drivers\\x64\\3\\" + name +
                                      ".exe");
  }
  std::string why;
  if (!host.load(&why)) {
    std::cerr << name << ": " << why << "\n";
    return 3;
  }
  // A dialog that no step answers ends the run instead of hanging it.
  platform::ui::SetStallLimit(std::chrono::milliseconds(10000));
  host.run(std::move(steps));
  host.end();
  for (const std::string& line : host.problems()) std::cerr << name << ": " << line << "\n";
  if (platform::ui::Stalled()) std::cerr << name << ": a dialog waited with no step left\n";
  return host.problems().empty() ? 0 : 1;
}

}  // namespace status_host
