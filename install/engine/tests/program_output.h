// Runs one of the tests' programs on the test machine and answers what it printed.
#pragma once

#include <cstdio>
#include <string>

#include "platform/testing/child_environment.h"

namespace engine_test {

inline std::string ProgramOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(platform::testing::OnTestMachine(command).c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

}  // namespace engine_test
