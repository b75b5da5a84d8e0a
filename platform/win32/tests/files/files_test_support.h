// The file tests' fixture: a fresh machine with its files (../machine_files_test.h), and the
// test's second program for what another process does to them.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "../machine_files_test.h"

extern "C" char** environ;

namespace files_test {

class FilesTest : public win32_test::MachineFilesTest {
 protected:
  // Starts the test's second program (programs/file_actions.cpp) with `args`; returns what it
  // returned, or -1 when it did not run.
  static pid_t StartActions(const std::vector<std::string>& args) {
    std::string program = std::string(QVX_TEST_PROGRAMS) + "/win32_files_tests_file_actions";
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
  }
  static int Finish(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
};

}  // namespace files_test
