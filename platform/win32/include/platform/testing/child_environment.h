// For a program that a test starts by itself (posix_spawn, popen, system) instead of through
// CreateProcess: the process's environment with WINROOT naming the machine the test runs on,
// as CreateProcess gives its children.
#pragma once

#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_root.h"

namespace platform::testing {

// The environment block for posix_spawn's envp, taken when the object is made.
class ChildEnvironment {
 public:
  ChildEnvironment() {
    for (char** e = environ; e && *e; ++e)
      if (std::string_view(*e).rfind("WINROOT=", 0) != 0) entries_.emplace_back(*e);
    entries_.push_back("WINROOT=" + MachineRoot().string());
    for (std::string& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;

  char** get() { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

// A shell command line that runs `command` on the test's machine.
inline std::string OnTestMachine(const std::string& command) {
  std::string quoted;
  for (char c : MachineRoot().string())
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "WINROOT='" + quoted + "' " + command;
}

}  // namespace platform::testing
