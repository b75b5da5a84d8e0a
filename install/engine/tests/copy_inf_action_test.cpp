// The "CopyInf" action: the INF's copy into the store, what it records on each Windows, the
// catalog test and the name it hands out.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/copy_inf_action.h"
#include "engine/foundation/nls_file.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"
#include "platform/testing/faults.h"
#include "windows_files_util.h"

using engine_test::MachineWithLog;
using windows_files::Read;
using windows_files::Write;

namespace {

constexpr char kVista[] = "[Windows]\nVersion=6.0.6000\nServicePack=\n";
constexpr char kInf[] = "[Version]\r\nSignature=\"$Windows NT$\"\r\nCatalogFile=qx.cat\r\n";

class CopyInfTest {
 public:
  explicit CopyInfTest(const char* machine_ini = "") : m(machine_ini) {
    ResetUninstallLog();
    GetUninstallLog().mCurrentComponent = "Drivers";
    Write("C:\\Pkg\\Drv\\qx.inf", kInf);
  }
  ~CopyInfTest() { ResetUninstallLog(); }
  std::string Files() { return log_test::DumpSection(GetUninstallLog(), "Drivers_Files"); }
  MachineWithLog m;
};

CopyInfAction Make(ActionParams params) {
  return CopyInfAction(params);
}

TEST(CopyInfActionTest, AnIdenticalStoreCopyIsRecordedAndNamed) {
  CopyInfTest t;
  Write("C:\\WINDOWS\\inf\\OEM12.INF", kInf);
  CopyInfAction action = Make({"C:\\Pkg\\Drv\\qx.inf"});
  ASSERT_TRUE(action.Perform());
  EXPECT_TRUE(t.m.LogHas(
      "CopyInfAction::Perform: SetupCopyOemInf of C:\\Pkg\\Drv\\qx.inf ended with code 80\r\n"));
  EXPECT_FALSE(t.m.LogHas("failed with code"));
  EXPECT_EQ(t.Files(), "C:\\WINDOWS\\inf\\OEM12.INF=1\nc:\\windows\\inf\\oem12.pnf=1\n");
  EXPECT_EQ(action.GetOemInfName(), "C:\\WINDOWS\\inf\\OEM12.INF");
}

TEST(CopyInfActionTest, AFreshCopyGetsTheNextStoreName) {
  CopyInfTest t;
  CopyInfAction action = Make({"C:\\Pkg\\Drv\\qx.inf"});
  ASSERT_TRUE(action.Perform());
  EXPECT_EQ(action.GetOemInfName(), "C:\\WINDOWS\\inf\\oem0.inf");
  EXPECT_EQ(Read("C:\\WINDOWS\\inf\\oem0.inf"), kInf);
  EXPECT_EQ(t.Files(), "C:\\WINDOWS\\inf\\oem0.inf=1\nc:\\windows\\inf\\oem0.pnf=1\n");
  // The source media location is the INF's own folder unless p4 names one.
  EXPECT_NE(Read("C:\\WINDOWS\\inf\\oem0.pnf").find("SourceMedia=C:\\Pkg\\Drv\r\n"),
            std::string::npos);
  Write("C:\\Pkg\\Drv\\other.inf", "[Version]\r\nClass=Printer\r\n");
  ASSERT_TRUE(Make({"C:\\Pkg\\Drv\\other.inf", "0", "", "E:\\"}).Perform());
  EXPECT_NE(Read("C:\\WINDOWS\\inf\\oem1.pnf").find("SourceMedia=E:\\\r\n"), std::string::npos);
  // NotLogIt is no word of this action: everything is recorded.
  EXPECT_NE(t.Files().find("oem1.inf"), std::string::npos);
}

TEST(CopyInfActionTest, VistaRecordsNothing) {
  CopyInfTest t(kVista);
  Write("C:\\Windows\\inf\\OEM12.INF", kInf);
  CopyInfAction again = Make({"C:\\Pkg\\Drv\\qx.inf"});
  again.mOemInfName = "before";
  ASSERT_TRUE(again.Perform());
  EXPECT_EQ(again.GetOemInfName(), "before");
  Write("C:\\Pkg\\Drv\\new.inf", "[Version]\r\nClass=Printer\r\n");
  CopyInfAction fresh = Make({"C:\\Pkg\\Drv\\new.inf"});
  ASSERT_TRUE(fresh.Perform());
  EXPECT_NE(fresh.GetOemInfName().find("oem0.inf"), std::string::npos);
  EXPECT_EQ(t.Files(), "<none>");
}

TEST(CopyInfActionTest, OlderWindowsAndFailuresGiveFalse) {
  for (const char* machine : {"[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n",
                              "[Windows]\nFamily=9x\nBits=32\nVersion=4.90.3000\nServicePack=\n"}) {
    CopyInfTest t(machine);
    EXPECT_FALSE(Make({"C:\\Pkg\\Drv\\qx.inf"}).Perform()) << machine;
    EXPECT_FALSE(t.m.LogHas("CopyInfAction")) << machine;
  }
  CopyInfTest t;
  CopyInfAction missing = Make({"C:\\Pkg\\Drv\\none.inf"});
  EXPECT_FALSE(missing.Perform());
  EXPECT_TRUE(t.m.LogHas(
      "CopyInfAction::Perform: SetupCopyOemInf of C:\\Pkg\\Drv\\none.inf failed with code 2\r\n"));
  EXPECT_EQ(missing.GetOemInfName(), "");
  platform::FaultScope fault("SetupCopyOEMInfA", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(Make({"C:\\Pkg\\Drv\\qx.inf"}).Perform());
  EXPECT_TRUE(t.m.LogHas("SetupCopyOemInf of C:\\Pkg\\Drv\\qx.inf ended with code 5\r\n"));
  EXPECT_EQ(t.Files(), "<none>");
}

TEST(CopyInfActionTest, TheCatalogTestKeepsPlaceholdersOut) {
  CopyInfTest t;
  Write("C:\\P\\Config\\NLS\\en.nls", "[Global]\nDummyCATString=NOT A CATALOG\n");
  NlsFile::InitializeFromFiles(PathObject("C:\\P\\Config\\NLS\\"), "en");
  Write("C:\\Pkg\\Drv\\nocat.inf", "[Version]\r\nClass=Printer\r\n");
  Write("C:\\Pkg\\Drv\\emptycat.inf", "[Version]\r\nCatalogFile=\r\n");
  struct Case {
    const char* inf;
    const char* catalog;  // nullptr: no catalog file
    bool copied;
  } cases[] = {
      {"nocat.inf", nullptr, false},
      {"emptycat.inf", nullptr, false},
      {"qx.inf", nullptr, false},
      {"qx.inf", "", false},
      {"qx.inf", "  NOT A CATALOG \r\nmore\r\n", false},
      {"qx.inf", "not a catalog\r\n", true},
  };
  for (const Case& c : cases) {
    if (c.catalog) Write("C:\\Pkg\\Drv\\qx.cat", c.catalog);
    const std::string path = std::string("C:\\Pkg\\Drv\\") + c.inf;
    EXPECT_EQ(Make({path, "1"}).Perform(), c.copied)
        << c.inf << " " << (c.catalog ? c.catalog : "-");
    EXPECT_EQ(t.m.LogHas("SetupCopyOemInf"), c.copied) << c.inf;
  }
}

TEST(CopyInfActionTest, EqualForTheSameInf) {
  MachineWithLog m;
  CopyInfAction a = Make({"C:\\Pkg\\qx.inf", "1"});
  CopyInfAction b = Make({"c:\\PKG\\QX.INF", "0", "x", "E:\\"});
  CopyInfAction c = Make({"C:\\Pkg\\qy.inf"});
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_FALSE(a.IsEqual(c));
}

}  // namespace
