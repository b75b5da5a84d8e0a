// INF files: relative paths and the install section of a device.
#include "engine/foundation/inf_file.h"

#include <gtest/gtest.h>

#include "engine/foundation/system_path.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

TEST(InfFileTest, RelativePathsStartAtTheProgramFolder) {
  MachineWithLog m;
  PathObject program = GetSystemPath(SystemPath::kProgramDir, true);
  EXPECT_EQ(InfFile::resolvePath("d\\x.inf"), "d\\x.inf");
  EXPECT_EQ(InfFile::resolvePath("..\\x.inf"), program.GetParent().GetFullPath() + "\\x.inf");
  EXPECT_EQ(InfFile::resolvePath("..\\..\\x.inf"),
            program.GetParent().GetParent().GetFullPath() + "\\x.inf");
}

class InfModelsTest : public ::testing::Test {
 protected:
  // The default machine: Server 2003 x64 (5.2), so XP-or-later and the amd64 processor word.
  InfFile Write(const std::string& text) {
    WriteHostFile(m_.host("drv.inf"), text);
    return InfFile("C:\\drv.inf");
  }
  MachineWithLog m_;
};

TEST_F(InfModelsTest, DecoratedModelsAndInstallSections) {
  struct {
    const char* extra;
    const char* device;
    const char* expected;
  } cases[] = {
      {"[Inst.NTamd64]\n[Inst.NT]\n", "USBPRINT\\PRINTERMODEL_12", "Inst.NTamd64"},
      {"[Inst.NT]\n", "USBPRINT\\PRINTERMODEL_12", "Inst.NT"},
      {"", "USBPRINT\\PRINTERMODEL_12", "Inst"},
      {"", "PrinterModel_12AB", "Inst"},
      {"", "USBPRINT\\OTHER", ""},
  };
  for (const auto& c : cases) {
    InfFile inf = Write(std::string("[Manufacturer]\nQvx = Models, NTamd64, NTamd64.5.2\n") +
                        "[Models.NTamd64.5.2]\nDesc = Inst, USBPRINT\\PrinterModel_12\n" +
                        "[Models]\nDesc = Wrong, USBPRINT\\PrinterModel_12\n" + c.extra);
    EXPECT_EQ(inf.GetModelsSection(c.device), c.expected) << c.extra << " / " << c.device;
  }
}

TEST_F(InfModelsTest, UndecoratedLinesDuplicatesAndLaterManufacturers) {
  InfFile inf = Write(
      "[Manufacturer]\nA = \"ModelsA\", NTx86\nB = ModelsB\n"
      "[ModelsA]\nDesc = InstA, USBPRINT\\AAA\n"
      "[ModelsB]\nDesc = First, USBPRINT\\BBB\nDesc = Second, USBPRINT\\CCC\n"
      "Other = Third, USBPRINT\\CCC\n[Second.NTamd64]\n");
  EXPECT_EQ(inf.GetModelsSection("usbprint\\aaa"), "InstA");
  EXPECT_EQ(inf.GetModelsSection("USBPRINT\\CCC"), "Second.NTamd64");
  EXPECT_EQ(inf.GetModelsSection("USBPRINT\\BBB"), "First");
  EXPECT_EQ(inf.GetModelsSection("USBPRINT\\DDD"), "");
  InfFile none("C:\\missing.inf");
  EXPECT_TRUE(none.GetSections().empty());
  EXPECT_EQ(none.GetModelsSection("X"), "");
}

}  // namespace

namespace {

TEST_F(InfModelsTest, MalformedLinesFindNothingAndNeverCrash) {
  InfFile inf = Write(
      "[Manufacturer]\nBad\n=x\nEmpty =\nQ = \"Unclosed, NTamd64\nC = ,\n"
      "[Unclosed]\nD = \"Inst, USBPRINT\\X\n[Bad]\nnoequals\n[x]\n");
  EXPECT_EQ(inf.GetModelsSection("USBPRINT\\X"), "");
  EXPECT_EQ(inf.GetModelsSection(""), "");
  EXPECT_TRUE(m_.LogHas("[line 3]: Could not parse name=value line"));
}

}  // namespace
