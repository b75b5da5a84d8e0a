// A machine for the host's tests: the status window put on it from the build, and pswhost
// run on it as a program of its own.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/test_machine.h"
#include "status_host/status_host.h"
#include "status_host/status_machine.h"

namespace host_testing {

inline status_host::BuiltModules Built() {
  status_host::BuiltModules built;
  built.status_dll = QVX_STATUS_DLL;
  built.utilities_dll = QVX_UTILITIES_DLL;
  built.outside_dir = QVX_OUTSIDE_DIR;
  return built;
}

struct ProgramRun {
  int exit_code = -1;
  std::string errors;
};

class HostMachine {
 public:
  // `settings`: the settings stand-in the product has (a variant of zarnjswr).
  explicit HostMachine(bool with_status_dll = true, const std::string& settings = "zarnjswr") {
    status_host::StatusMachineOptions options;
    options.install_status_dll = with_status_dll;
    options.settings = settings;
    std::string why;
    EXPECT_TRUE(status_host::InstallStatusWindow(Built(), options, &why)) << why;
  }

  // Runs pswhost on this machine with a script of that text.
  ProgramRun RunHost(const std::string& script) {
    const std::filesystem::path file = platform::MachineRoot() / "script.txt";
    std::ofstream(file, std::ios::binary) << script;
    const std::filesystem::path errors = platform::MachineRoot() / "pswhost.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    platform::testing::ChildEnvironment environment;
    std::string program = QVX_PSWHOST;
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

  // The host's record, line by line.
  static std::vector<std::string> Record() {
    return platform::records::ReadLines(platform::MachineRoot() / status_host::kHostRecord);
  }

 private:
  platform::testing::TestMachine machine_;
};

// The lines of `record` that begin with `prefix`, in order.
inline std::vector<std::string> Lines(const std::vector<std::string>& record,
                                      const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : record)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace host_testing
