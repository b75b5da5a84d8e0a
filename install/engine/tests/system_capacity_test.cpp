// Memory, disk space and processor clock.
#include "engine/foundation/system_capacity.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "program_output.h"

namespace {

using engine_test::MachineWithLog;

// In a process of its own, so that the first measurement is this machine's.
TEST(SystemCapacityTest, MeasuredOnceFromTheMachine) {
  MachineWithLog m("[Computer]\nMemoryMB=3000\nProcessorMHz=1800\n");
  const std::string probe = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_capacity_probe";
  // No system-management service here: the clock comes from "~MHz", and stays cached.
  EXPECT_EQ(engine_test::ProgramOutput(probe), "1800 3000\n1800 3000\n");
}

TEST(SystemCapacityTest, FreeDiskSpace) {
  MachineWithLog m("[Drives]\nC=fixed\n[Drive.C]\nTotalMB=10000\nFreeMB=4321\n");
  EXPECT_EQ(GetFreeDiskSpaceMB("C:\\"), 4321u);
  EXPECT_EQ(GetFreeDiskSpaceMB("C:\\WINDOWS"), 4321u);
  EXPECT_EQ(GetFreeDiskSpaceMB("Q:\\"), 0u);  // a missing drive
}

}  // namespace
