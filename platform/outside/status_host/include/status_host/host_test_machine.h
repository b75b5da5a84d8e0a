// What the host programs' tests (pswhost, qwahost, updhost) share: a fresh machine for one test
// on which the host runs as a program of its own with a script the test writes, and the lines
// of the record it leaves.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/test_machine.h"

namespace status_host {

struct ProgramRun {
  int exit_code = -1;  // -1 when the program did not start or did not end by itself
  std::string errors;  // what it wrote to its standard error
};

// The machine lives as long as the object; a test's own machine derives from it and puts what
// its host needs on the machine in its constructor.
class HostTestMachine {
 public:
  // `program`: the built host; `errors_name`: the file in the machine root that keeps its
  // standard error.
  HostTestMachine(std::string program, std::string errors_name)
      : program_(std::move(program)), errors_name_(std::move(errors_name)) {}

  // Runs the host on this machine with a script of that text.
  ProgramRun RunHost(const std::string& script) {
    const std::filesystem::path file = platform::MachineRoot() / "script.txt";
    std::ofstream(file, std::ios::binary) << script;
    const std::filesystem::path errors = platform::MachineRoot() / errors_name_;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    platform::testing::ChildEnvironment environment;
    std::string program = program_;
    std::string path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environment.get()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errors, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
  }

 private:
  platform::testing::TestMachine machine_;
  std::string program_;
  std::string errors_name_;
};

// The lines of `record` that begin with `prefix`, in order.
inline std::vector<std::string> Lines(const std::vector<std::string>& record,
                                      const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : record)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace status_host
