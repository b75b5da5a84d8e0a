// expand.exe: the NT family's cabinet expander extracts a named file of a cabinet into a folder
// and says by its exit code whether it could.
#include "platform/testing/compressed_fixtures.h"
#include "programs_fixture.h"

namespace programs_test {
namespace {

using platform::testing::MsZipCabinet;
using platform::testing::StoredMsZipBlock;

class ExpandTest : public ProgramsTest {
 protected:
  void SetUp() override {
    Write("C:\\Pkg\\drv.cab", MsZipCabinet("a.dll", 5, StoredMsZipBlock("AAAAA")));
    Write("C:\\Pkg\\My Files\\drv.cab", MsZipCabinet("a.dll", 5, StoredMsZipBlock("BBBBB")));
    Write("C:\\Drv\\keep.txt", "");
  }
  const std::string kExpand = "C:\\WINDOWS\\system32\\expand.exe";
};

TEST_F(ExpandTest, NtMachinesCarryIt) {
  EXPECT_TRUE(Exists(kExpand));
  platform::testing::TestMachine nine_x("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack=\n");
  EXPECT_FALSE(Exists("C:\\WINDOWS\\SYSTEM\\expand.exe"));
}

TEST_F(ExpandTest, ExtractsTheNamedFileIntoTheFolder) {
  EXPECT_EQ(Run(kExpand + " \"C:\\Pkg\\drv.cab\" -F:a.dll \"C:\\Drv\""), 0u);
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "AAAAA");
  // Names match without case and with wildcards; quoted paths may hold blanks.
  EXPECT_EQ(Run(kExpand + " \"C:\\Pkg\\My Files\\drv.cab\" -F:A.* \"C:\\Drv\""), 0u);
  EXPECT_EQ(Read("C:\\Drv\\a.dll"), "BBBBB");
}

TEST_F(ExpandTest, FailsWithoutCabinetFileOrFolder) {
  struct Case {
    const char* arguments;
  } cases[] = {
      {" \"C:\\Pkg\\none.cab\" -F:a.dll \"C:\\Drv\""},  // no cabinet
      {" \"C:\\Pkg\\drv.cab\" -F:b.dll \"C:\\Drv\""},   // no such file inside
      {" \"C:\\Pkg\\drv.cab\" -F:a.dll \"C:\\None\""},  // no destination folder
      {" \"C:\\Drv\\keep.txt\" -F:a.dll \"C:\\Drv\""},  // not a cabinet
      {" \"C:\\Pkg\\drv.cab\""},                        // no destination
  };
  for (const Case& c : cases) {
    EXPECT_NE(Run(kExpand + c.arguments), 0u) << c.arguments;
    EXPECT_FALSE(Exists("C:\\Drv\\a.dll")) << c.arguments;
    EXPECT_FALSE(Exists("C:\\None\\a.dll")) << c.arguments;
  }
}

TEST_F(ExpandTest, DamagedDataLeaveNoFile) {
  std::string cabinet = MsZipCabinet("a.dll", 5, StoredMsZipBlock("AAAAA"));
  cabinet.resize(cabinet.size() - 8);  // the data block cut short
  Write("C:\\Pkg\\cut.cab", cabinet);
  EXPECT_NE(Run(kExpand + " \"C:\\Pkg\\cut.cab\" -F:a.dll \"C:\\Drv\""), 0u);
  EXPECT_FALSE(Exists("C:\\Drv\\a.dll"));
}

TEST_F(ExpandTest, WithoutAPatternExpandsTheFirstFileToTheTarget) {
  EXPECT_EQ(Run(kExpand + " C:\\Pkg\\drv.cab C:\\Drv\\b.dll"), 0u);
  EXPECT_EQ(Read("C:\\Drv\\b.dll"), "AAAAA");
}

}  // namespace
}  // namespace programs_test
