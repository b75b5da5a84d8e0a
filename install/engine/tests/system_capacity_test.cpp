// Memory, disk space and processor clock.
#include "engine/foundation/system_capacity.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine_test_util.h"
#include "platform/testing/child_environment.h"

namespace {

using engine_test::MachineWithLog;

std::string RunProgram(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(platform::testing::OnTestMachine(command).c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

// In a process of its own, so that the first measurement is this machine's.
TEST(SystemCapacityTest, MeasuredOnceFromTheMachine) {
  MachineWithLog m("[Computer]\nMemoryMB=3000\nProcessorMHz=1800\n");
  const std::string probe = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_capacity_probe";
  // No system-management service here: the clock comes from "~MHz", and stays cached.
  EXPECT_EQ(RunProgram(probe), "1800 3000\n1800 3000\n");
}

TEST(SystemCapacityTest, FreeDiskSpace) {
  MachineWithLog m("[Drives]\nC=fixed\n[Drive.C]\nTotalMB=10000\nFreeMB=4321\n");
  EXPECT_EQ(GetFreeDiskSpaceMB("C:\\"), 4321u);
  EXPECT_EQ(GetFreeDiskSpaceMB("C:\\WINDOWS"), 4321u);
  EXPECT_EQ(GetFreeDiskSpaceMB("Q:\\"), 0u);  // a missing drive
}

}  // namespace
