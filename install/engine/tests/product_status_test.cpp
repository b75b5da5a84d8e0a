// Product status: the requirement values, the measured machine against them (in a process of
// its own, where memory is measured once) and the administrator rule.
#include "engine/components/product_status.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/product_ini.h"
#include "engine_test_util.h"
#include "program_output.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

std::string RunProbe() {
  const std::string probe = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_status_probe";
  // Each call starts a new process, so a test can rewrite the settings file and have the machine
  // measured again.
  return engine_test::ProgramOutput(probe);
}

// The status and list lines, before the variables.
std::string Lists(const std::string& output) {
  // If the marker is absent, find() returns npos and the whole output is kept, which then shows up
  // in the failed comparison.
  return output.substr(0, output.find("SYSREQ"));
}

// Describes a computer with a fixed processor speed and 500 MB free on drive C; only the memory
// and the user's rights vary.
std::string Machine(int memoryMB, bool admin) {
  return "[Computer]\nMemoryMB=" + std::to_string(memoryMB) +
         "\nProcessorMHz=1800\n[Drives]\nC=fixed\n[Drive.C]\nTotalMB=10000\nFreeMB=500\n"
         "[User]\nAdministrator=" +
         (admin ? "yes" : "no") + "\n";
}

// The values are hexadecimal: "40,80,100" means 64, 128 and 256 MB. So 96 MB passes the minimum
// but not the acceptable size (status 2), and 48 MB is below the minimum (status -1). Two values
// are minimum and required, so 96 MB against "40,100" gives status 1. A single value is not tested
// at all: 48 MB passes "100".
TEST(ProductStatusTest, MemoryAgainstMinimumAcceptableAndRequired) {
  struct Case {
    const char* memory;
    int machineMB;
    const char* lists;
  } cases[] = {
      {"40,80,100", 96, "status 2\nmin\naccept Memory\nrequired\n"},
      {"40,80,100", 512, "status 0\nmin\naccept\nrequired\n"},
      {"40,80,100", 48, "status -1\nmin Memory\naccept\nrequired\n"},
      {"40,100", 96, "status 1\nmin\naccept\nrequired Memory\n"},
      {"100", 48, "status 0\nmin\naccept\nrequired\n"},
  };
  for (const Case& c : cases) {
    MachineWithLog m(Machine(c.machineMB, true));
    WriteHostFile(m.host("Pkg/config/product.ini"),
                  std::string("[SYSTEM_REQUIREMENT]\nMemory=") + c.memory + "\n");
    const std::string output = RunProbe();
    EXPECT_EQ(Lists(output), c.lists) << c.memory << " " << c.machineMB;
  }
}

TEST(ProductStatusTest, TheVariables) {
  MachineWithLog m(Machine(96, true));
  WriteHostFile(m.host("Pkg/config/product.ini"),
                "[SYSTEM_REQUIREMENT]\nMemory=40,80,100\nProcessorSpeed=0x1F4,3E8\n"
                "DiskSpace=64\nLanguages=1,2\n");
  const std::string output = RunProbe();
  EXPECT_NE(output.find("SYSREQ_MEMORYMIN=64\n"), std::string::npos) << output;
  EXPECT_NE(output.find("SYSREQ_MEMORYACCEPT=128\n"), std::string::npos);
  EXPECT_NE(output.find("SYSREQ_MEMORY=256\n"), std::string::npos);
  EXPECT_NE(output.find("SYSREQ_CPUMIN=500\n"), std::string::npos);
  EXPECT_NE(output.find("SYSREQ_CPU=1000\n"), std::string::npos);
  // Two values leave the acceptable one empty, and the single DiskSpace value gives no variable
  // any content.
  EXPECT_NE(output.find("SYSREQ_CPUACCEPT=\n"), std::string::npos);
  EXPECT_NE(output.find("SYSREQ_SPACE=\n"), std::string::npos);
  EXPECT_NE(output.find("SYSREQ_SPACEMIN=\n"), std::string::npos);
  // 1800 MHz passes 1000; "Languages" is no measured quantity.
  EXPECT_EQ(Lists(output), "status 2\nmin\naccept Memory\nrequired\n");
}

TEST(ProductStatusTest, DiskSpaceIsMeasuredOnTheWindowsDrive) {
  MachineWithLog m(Machine(512, true));
  // In hexadecimal 64 is 100 and 190 is 400, so the 500 MB free on C pass both. The 3E8 used below
  // is 1000, which they do not reach.
  WriteHostFile(m.host("Pkg/config/product.ini"), "[SYSTEM_REQUIREMENT]\nDiskSpace=64,190\n");
  EXPECT_EQ(Lists(RunProbe()), "status 0\nmin\naccept\nrequired\n");
  WriteHostFile(m.host("Pkg/config/product.ini"), "[SYSTEM_REQUIREMENT]\nDiskSpace=64,3E8\n");
  EXPECT_EQ(Lists(RunProbe()), "status 1\nmin\naccept\nrequired DiskSpace\n");
}

TEST(ProductStatusTest, WithoutAdministratorRights) {
  MachineWithLog m(Machine(512, false));
  WriteHostFile(m.host("Pkg/config/product.ini"), "[GENERAL]\nProductKey=P\n");
  // Missing rights count as below the minimum, even though the file states no requirement.
  EXPECT_EQ(Lists(RunProbe()), "status -1\nmin AdminRights\naccept\nrequired\n");
}

TEST(ProductStatusTest, OneComponentWithAdminRightsTurnsTheTestOff) {
  MachineWithLog m(Machine(512, false));
  // Drops settings left by another test in this process, whose requirements could otherwise change
  // the status.
  ProductIni::Clear();
  ComponentInfoMap map;
  auto* component = new ComponentInfo();
  component->mName = "OWN";
  component->mNeedsAdmin = false;
  map["OWN"] = component;
  ProductStatus* product = CheckProductStatus(map, nullptr);
  // The component's false is carried over to the whole product, so a user without rights still
  // gets kMet.
  EXPECT_FALSE(product->mNeedsAdmin);
  EXPECT_EQ(product->mStatus, ProductStatus::kMet);
  EXPECT_TRUE(product->mBelowMinimum.empty());
}

TEST(ProductStatusTest, Getters) {
  MachineWithLog m;
  ProductStatus status;
  status.mRequirements = {
      {"Memory", "40,80,100"}, {"Cpu", "0x10,20"}, {"Plain", "64"}, {"Junk", "zz,,"}};
  struct Case {
    const char *name, *min, *accept, *value;
  } cases[] = {
      {"memory", "64", "128", "256"}, {"Cpu", "16", "", "32"}, {"Plain", "", "", ""},
      {"Junk", "0", "", "0"},         {"None", "", "", ""},
  };
  // Names are looked up in any case and the hexadecimal values come back as decimal text:
  // "0x10,20" gives 16 and 32. A single value or an unknown name gives empty text, and the
  // unreadable "zz" reads as 0.
  for (const Case& c : cases) {
    EXPECT_EQ(status.GetSysReqMin(c.name), c.min) << c.name;
    EXPECT_EQ(status.GetSysReqAccept(c.name), c.accept) << c.name;
    EXPECT_EQ(status.GetSysReqValue(c.name), c.value) << c.name;
  }
}

}  // namespace
