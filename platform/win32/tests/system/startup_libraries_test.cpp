// A program that makes no window starts with the base system alone: the drawing libraries
// (cairo, pango, fontconfig and X through them) come in with its first text, and a window made
// after a while still draws its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/testing/test_machine.h"

namespace {

std::string RunProgram(const std::string& arguments) {
  const std::string command =
      std::string(QVX_TEST_PROGRAMS) + "/win32_system_tests_libraries_loaded " + arguments;
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (::pclose(pipe) != 0) output += "(failed)";
  }
  return output;
}

TEST(StartupLibraries, AConsoleProgramLoadsNoDrawingLibraryUntilItDrawsText) {
  platform::testing::TestMachine machine;
  EXPECT_EQ(RunProgram(""), "console:\n");
  const std::string output = RunProgram("window");
  EXPECT_EQ(output.substr(0, output.find('\n') + 1), "console:\n");
  const std::string window = output.substr(output.find("window:"));
  for (const char* library : {"libcairo", "libpango", "libfontconfig"})
    EXPECT_NE(window.find(library), std::string::npos) << output;
  const auto width = output.find("width: ");
  ASSERT_NE(width, std::string::npos) << output;
  EXPECT_GT(std::stoi(output.substr(width + 7)), 20) << output;
}

}  // namespace
