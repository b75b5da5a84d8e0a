// The logs of earlier releases: renamed sections and the product suffix, the old groups,
// shared marks, start-menu entries, scheduler settings and driver lists, the registry form,
// and the copy into a current log.
#include "engine/logs/old_uninstall_log.h"

#include <gtest/gtest.h>

#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::SetRegString;
using engine_test::SetRegValue;
using engine_test::WriteHostFile;
using log_test::Dump;
using log_test::DumpSection;

const char kUnstLog[] = "Software\\Quorvex\\UnstLog";

// The old file C:\old.usr with the given text, read for the product `oem` and copied into a
// current log that already holds `current`.
struct Converted {
  Converted(const MachineWithLog& m, const std::string& text, const char* oem = "P",
            const std::string& current = "")
      : log(UninstallLog::kNotLoaded) {
    WriteHostFile(m.host("old.usr"), text);
    WriteHostFile(m.host("current.ulf"), current);
    log.ReadFrom(PathObject("C:\\current.ulf"));
    OldUnstLog old(PathObject("C:\\old.usr"));
    old.mOemId = oem;
    old.ReadFromFile();
    old.ConvertInto(log);
  }
  UninstallLog log;
};

TEST(OldUnstLogTest, SectionsAreRenamedAndTheProductsOwnTakeItsId) {
  struct Case {
    const char* oldName;
    const char* oem;
    const char* newName;
  } cases[] = {
      {"Uninstaller Files", "P", "Uninstaller_FILES,P"},
      {"Uninstaller Files", "", "Uninstaller_FILES"},
      {"uninstaller registries_reg", "P", "Uninstaller_REG,P"},
      {"Uninstaller Registries", "P", "Uninstaller_REG,P"},
      {"Network Files", "P", "network_FILES"},
      {"Network Registry Entries", "P", "network_REG"},
      {"Drivers_Files", "P", "Uninstaller_Files,P"},
      {"Drivers_Reg", "P", "Uninstaller_Reg,P"},
      {"Uninstaller_Start,Q", "P", "Uninstaller_Start,Q"},
      {"ToolsBox_FILES", "P", "ToolsBox_FILES,P"},
      {"Scanner_FILES", "P", "Scanner_FILES"},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    Converted converted(m, "[" + std::string(c.oldName) + "]\r\nC:\\a.dll=1\r\nC:\\b=2\r\n", c.oem);
    // The copy into the current log goes in the section map's (descending) order.
    EXPECT_EQ(Dump(converted.log), "[" + std::string(c.newName) + "]\nC:\\b=2\nC:\\a.dll=1\n")
        << c.oldName << " for " << c.oem;
  }
}

TEST(OldUnstLogTest, TheOldGroupsMoveIntoTheToolsGroupAndThePrinterGroupGoes) {
  MachineWithLog m;
  Converted converted(m,
                      "[Install]\r\nPrinter=1\r\nSnapIns=1\r\n[Printer]\r\nDriver=1\r\n"
                      "[SnapIns]\r\nGlyphwell=1\r\n");
  EXPECT_EQ(DumpSection(converted.log, "Install"), "Tools,P=1\n");
  EXPECT_EQ(converted.log.GetSection("Printer"), nullptr);
  EXPECT_EQ(converted.log.GetSection("Driver_Special"), nullptr);
  EXPECT_EQ(DumpSection(converted.log, "Tools,P"), "Glyphwell=1\n");

  Converted tools(m, "[Install]\r\nTools=1\r\n[Tools]\r\nx=1\r\n", "");
  EXPECT_EQ(DumpSection(tools.log, "Install"), "Tools,=1\n");
  EXPECT_EQ(DumpSection(tools.log, "Tools"), "x=1\n");
}

TEST(OldUnstLogTest, KeysOfOneBelowInstallAreMarkedSharedByTheProduct) {
  MachineWithLog m;
  Converted converted(m,
                      "[Install]\r\nA=1\r\nB=2\r\nC,X=1\r\n[A]\r\nD=1\r\n"
                      "[D_Special]\r\nInstalledBy=Other\r\nVersion=4\r\n");
  EXPECT_EQ(DumpSection(converted.log, "A_Special"), "Shared=1\nInstalledBy=P\n");
  EXPECT_EQ(DumpSection(converted.log, "D_Special"), "Version=4\nShared=1\nInstalledBy=P\n");
  for (const char* unmarked : {"B_Special", "C,X_Special", "Install_Special"})
    EXPECT_EQ(converted.log.GetSection(unmarked), nullptr) << unmarked;
  EXPECT_TRUE(converted.log.IsShared("A"));
  EXPECT_TRUE(converted.log.IsShared("D"));
}

TEST(OldUnstLogTest, AGroupBelowItselfIsMarkedOnce) {
  MachineWithLog m;
  Converted converted(m, "[Install]\r\nA=1\r\n[A]\r\nB=1\r\n[B]\r\nA=1\r\nB=1\r\n");
  EXPECT_TRUE(m.LogHas("OldUnstLog::markShared: cycle cut at A\r\n"));
  EXPECT_TRUE(m.LogHas("OldUnstLog::markShared: cycle cut at B\r\n"));
  EXPECT_EQ(DumpSection(converted.log, "A_Special"), "Shared=1\nInstalledBy=P\n");
  EXPECT_EQ(DumpSection(converted.log, "B_Special"), "Shared=1\nInstalledBy=P\n");

  // A section whose key names the section's own "_Special" is walked from a copy.
  Converted self(m, "[Install]\r\nX_Special=1\r\n[X_Special]\r\nX=1\r\n");
  EXPECT_EQ(DumpSection(self.log, "X_Special"), "X=1\nShared=1\nInstalledBy=P\n");
}

TEST(OldUnstLogTest, StartMenuEntriesGoToTheUninstallersStartSection) {
  MachineWithLog m;
  Converted converted(m,
                      "[StartMenu]\r\nquorvex=Quorvex QX-400\r\nReadme=C:\\Menu\\Readme.lnk\r\n"
                      "Empty=\r\nGroup=C:\\Menu\r\n");
  EXPECT_EQ(converted.log.GetSection("StartMenu"), nullptr);
  EXPECT_EQ(DumpSection(converted.log, "Uninstaller_Special,P"), "BaseGroup=Quorvex QX-400\n");
  EXPECT_EQ(DumpSection(converted.log, "Uninstaller_Start,P"),
            "Readme=C:\\Menu\\Readme.lnk\nGroup=C:\\Menu\n");
}

TEST(OldUnstLogTest, SchedulerSettingsTakeTheirCurrentNames) {
  MachineWithLog m;
  Converted converted(m,
                      "[Scheduler_DIR]\r\n_dir=C:\\Sched\r\nscheduler_type=\r\n"
                      "SchedulerScheduleTaskName=Clean heads\r\nother=x\r\n");
  EXPECT_EQ(converted.log.GetSection("Scheduler_DIR"), nullptr);
  EXPECT_EQ(DumpSection(converted.log, "Scheduler_Special"),
            "SchedulerTaskName=Clean heads\nBaseDir=C:\\Sched\n");
}

TEST(OldUnstLogTest, TheOldDriverListNamesEachModelsHostCd) {
  MachineWithLog m;
  Converted converted(m, "[DriverList_Special]\r\nQX-400=Generic\r\nQX-200=CD7\r\nQX-100=cd7\r\n");
  EXPECT_EQ(Dump(converted.log),
            "[DriverList_Special,OEM_HostCD]\nQX-400=1\n"
            "[DriverList_Special,CD7_HostCD]\nQX-200=1\nQX-100=1\n");
  converted.log.mProductId = "CD7_HostCD";
  EXPECT_TRUE(IsModelInDriverList("QX-100", converted.log, 0));
  EXPECT_FALSE(IsModelInDriverList("QX-400", converted.log, -1));
}

TEST(OldUnstLogTest, TheCurrentLogsValuesWinAndOldOnlyKeysAreAdded) {
  MachineWithLog m;
  Converted converted(m, "[Printer_Special]\r\nVersion=1\r\nBaseDir=C:\\Old\r\n", "P",
                      "[Printer_Special]\r\nVersion=2\r\n[Install]\r\nPrinter=1\r\n");
  EXPECT_EQ(Dump(converted.log),
            "[Printer_Special]\nVersion=2\nBaseDir=C:\\Old\n[Install]\nPrinter=1\n");
}

TEST(OldUnstLogTest, TheRegistryLogHoldsStringValuesOnly) {
  MachineWithLog m;
  const std::string key = std::string(kUnstLog) + "\\Uninstaller Files";
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\a.dll", "1");
  const DWORD number = 1;
  SetRegValue(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\number", REG_DWORD, &number, 4);
  SetRegValue(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\expand", REG_EXPAND_SZ, "1", 2);
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), "   ", "1");
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), "", "1");
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), " C:\\b.dll ", "2");
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), std::string(1100, 'n').c_str(), "1");
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\long", std::string(2000, 'd'));
  SetRegString(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\z.dll", "1");
  SetRegValue(HKEY_LOCAL_MACHINE, key.c_str(), "C:\\bare", REG_SZ, "12", 2);
  SetRegString(HKEY_LOCAL_MACHINE, (std::string(kUnstLog) + "\\Scheduler_DIR").c_str(), "_dir",
               "C:\\S");

  OldUnstLog old;
  old.mOemId = "P";
  EXPECT_TRUE(old.ReadFromRegistry());
  EXPECT_EQ(Dump(old),
            "[Scheduler_DIR]\n_dir=C:\\S\n"
            "[Uninstaller_FILES,P]\nC:\\a.dll=1\nC:\\b.dll=2\nC:\\z.dll=1\nC:\\bare=12\n");
  const std::string skipped =
      "OldUnstLog::readRegistryValues: value too long, skipped in Uninstaller_FILES,P\r\n";
  const std::string log = m.Log();
  const size_t first = log.find(skipped);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(log.find(skipped, first + 1), std::string::npos);
}

TEST(OldUnstLogTest, TheRegistryFormIsRegroupedWithItsFile) {
  MachineWithLog m;
  SetRegString(HKEY_LOCAL_MACHINE, (std::string(kUnstLog) + "\\IconPath").c_str(), "Readme",
               "C:\\Menu\\Readme.lnk");
  WriteHostFile(m.host("WINDOWS/system32/Qorfiles.log"), "[Install]\r\nPrinter=1\r\n");
  OldUnstLog old;
  old.mOemId = "P";
  old.ReadFromRegistryAndFile();
  EXPECT_EQ(Dump(old), "[Install]\n[Uninstaller_Start,P]\nReadme=C:\\Menu\\Readme.lnk\n");
}

TEST(OldUnstLogTest, WithoutTheRegistryKeyNothingIsRead) {
  MachineWithLog m;
  OldUnstLog old;
  EXPECT_EQ(old.mOemId, "No_OEM");
  EXPECT_EQ(old.mPath.GetFullPath(), "C:\\WINDOWS\\system32\\Qorfiles.log");
  EXPECT_TRUE(old.ReadFromRegistry());
  EXPECT_EQ(Dump(old), "");
  old.ReadFromRegistryAndFile();
  UninstallLog log(UninstallLog::kNotLoaded);
  log.SetValue("Install", "C,P", "1");
  old.ConvertInto(log);
  EXPECT_EQ(Dump(log), "[Install]\nC,P=1\n");
}

TEST(OldUnstLogTest, RemoveDeletesTheRegistryKeyAndTheFile) {
  MachineWithLog m;
  SetRegString(HKEY_LOCAL_MACHINE, (std::string(kUnstLog) + "\\A\\B").c_str(), "k", "v");
  WriteHostFile(m.host("WINDOWS/system32/Qorfiles.log"), "[A]\r\nk=v\r\n");
  OldUnstLog old;
  old.Remove();
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, kUnstLog));
  EXPECT_TRUE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Quorvex"));
  EXPECT_FALSE(std::filesystem::exists(m.host("WINDOWS/system32/Qorfiles.log")));
  old.Remove();
}

}  // namespace
