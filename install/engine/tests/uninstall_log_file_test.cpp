// The uninstall log's file: loading with the component moves and the older logs, saving in
// the encoding read, deleting on save, the stores of earlier releases, and the global log.
#include <gtest/gtest.h>

#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"
#include "platform/testing/faults.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::RegKeyExists;
using engine_test::SetRegString;
using engine_test::WriteHostFile;
using log_test::Dump;
using log_test::DumpSection;
using log_test::InSystemFolder;

// Runs the uninstall log against files and registry keys placed on a test machine, then compares
// text dumps of its sections. Most tests write QorFiles.ulf or an older store into the system
// folder, load it through LoadedLog, and check both the log in memory and what is left on disk.
// Many section and entry names end in a comma and a product, so the product set before loading
// decides what a load touches. Failed saves are made by letting the next MoveFileExA call fail.
const char kRegistryLog[] = "Software\\Quorvex\\UnstLog";

struct LoadedLog : UninstallLog {
  // The base is built with kNotLoaded because its own load would run before mProductId is set, and
  // the component moves depend on that product.
  LoadedLog(const char* product, bool convertRegistry = false, bool save = false)
      : UninstallLog(kNotLoaded) {
    mProductId = product;
    Load(convertRegistry, save);
  }
};

TEST(UninstallLogFileTest, LoadingMovesGlyphwellOutOfTheToolsGroup) {
  MachineWithLog m;
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"),
                "[Install]\r\nTools,P=1\r\n[Tools,P]\r\nGlyphwell,P=1\r\n"
                "[Tools_Files,P]\r\nC:\\t=1\r\n[Glyphwell_Files,P]\r\nC:\\g=1\r\n");
  LoadedLog log("P");
  // Glyphwell moves up to [Install], which leaves the group Tools,P empty, so the group goes
  // together with its [Tools_Files,P] section. Glyphwell's own files stay.
  EXPECT_EQ(Dump(log), "[Install]\nGlyphwell,P=1\n[Glyphwell_Files,P]\nC:\\g=1\n");
  EXPECT_TRUE(m.LogHas("UninstallLog::ChangeComponent: need to remove Tools\r\n"));
  EXPECT_TRUE(m.LogHas("- Component: Tools\r\n"));

  // A group that still holds another tool stays; another product's group is not touched.
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"),
                "[Install]\r\nTools,P=1\r\nTools,Q=1\r\n[Tools,P]\r\nGlyphwell,P=1\r\n"
                "Snap,P=1\r\n[Tools,Q]\r\nGlyphwell,Q=1\r\n");
  // Only product P's Glyphwell moves, to the end of [Install]. Snap keeps Tools,P alive, and Q's
  // group still holds its Glyphwell.
  LoadedLog kept("P");
  EXPECT_EQ(DumpSection(kept, "Install"), "Tools,P=1\nTools,Q=1\nGlyphwell,P=1\n");
  EXPECT_EQ(DumpSection(kept, "Tools,P"), "Snap,P=1\n");
  EXPECT_EQ(DumpSection(kept, "Tools,Q"), "Glyphwell,Q=1\n");
}

TEST(UninstallLogFileTest, ConstructionLoadsUnlessNotLoadedAndLoadingTwiceMerges) {
  MachineWithLog m;
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"), "[C_Special]\r\nVersion=2\r\n");
  UninstallLog unloaded(UninstallLog::kNotLoaded);
  EXPECT_EQ(Dump(unloaded), "");
  // No flags means the constructor loads by itself. No product is set at that point, so settings
  // of C are found in [C_Special] without a suffix.
  UninstallLog loaded(0);
  EXPECT_EQ(loaded.GetSetting("C", "Version"), "2");
  loaded.SetSetting("C", "Version", "1");
  loaded.SetSetting("C", "BaseDir", "C:\\B");
  // On a second load the file wins where both hold a value, so Version goes from 1 back to 2 in
  // its old place, while BaseDir, held only in memory, stays.
  EXPECT_TRUE(loaded.Load(false, false));
  EXPECT_EQ(Dump(loaded), "[C_Special]\nVersion=2\nBaseDir=C:\\B\n");
}

TEST(UninstallLogFileTest, MalformedLinesAreLoggedAndTheRestLoads) {
  MachineWithLog m;
  // Three faulty lines: an entry before any section, one without a name, and a section without a
  // name. The last line, C:\a without an equals sign, is not among them: it is kept with an empty
  // value.
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"),
                "stray=1\r\n[Install]\r\nC,P=1\r\n=nameless\r\n[]\r\n[C_Files,P]\r\nC:\\a\r\n");
  LoadedLog log("P");
  EXPECT_EQ(Dump(log), "[Install]\nC,P=1\n[C_Files,P]\nC:\\a=\n");
  EXPECT_TRUE(m.LogHas("Data found that does not belong to any section"));
  EXPECT_TRUE(m.LogHas("Could not parse name=value line"));
  EXPECT_TRUE(m.LogHas("Empty section"));
  EXPECT_TRUE(log.IsInstalled("C", true));
}

TEST(UninstallLogFileTest, SavingKeepsTheEncodingReadAndAFailedSaveKeepsTheOldFile) {
  MachineWithLog m;
  // The length is given because the text is full of zero bytes: 2 for the mark, 22 for [Install]
  // and its CR LF, 14 for C,P=1 and its own. The zero before the digit is spelled \000, since \01
  // would be read as a single character.
  const std::string utf16("\xff\xfe[\0I\0n\0s\0t\0a\0l\0l\0]\0\r\0\n\0C\0,\0P\0=\0001\0\r\0\n\0",
                          38);
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"), utf16);
  LoadedLog log("P");
  EXPECT_TRUE(log.IsInstalled("C", true));
  log.AddItem(UninstallLog::kFile, "C", "C:\\a");
  // Only the next move fails, so the first Save reports false and leaves the old bytes, and the
  // second one writes the same log, still held in memory.
  platform::InjectFault("MoveFileExA", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(log.Save());
  EXPECT_EQ(ReadHostFile(InSystemFolder(m, "QorFiles.ulf")), utf16);
  EXPECT_TRUE(log.Save());
  const std::string saved = ReadHostFile(InSystemFolder(m, "QorFiles.ulf"));
  EXPECT_EQ(saved.substr(0, 4), std::string("\xff\xfe[\0", 4));
  // The added item's section name, C_Files, as 14 bytes of UTF-16.
  EXPECT_NE(saved.find(std::string("C\0_\0F\0i\0l\0e\0s\0", 14)), std::string::npos);
}

TEST(UninstallLogFileTest, RemoveOnSaveDeletesTheFile) {
  MachineWithLog m;
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"), "[Install]\r\nC,P=1\r\n");
  WriteHostFile(m.host("other.ulf"), "[Install]\r\n");
  LoadedLog log("P");
  log.mRemoveOnSave = true;
  EXPECT_TRUE(log.Save());
  EXPECT_FALSE(std::filesystem::exists(InSystemFolder(m, "QorFiles.ulf")));
  // A file that is already gone counts as deleted, so saving again succeeds; so does SaveTo below
  // with a folder that does not exist.
  EXPECT_TRUE(log.Save());
  EXPECT_TRUE(log.SaveTo(PathObject("C:\\other.ulf")));
  EXPECT_FALSE(std::filesystem::exists(m.host("other.ulf")));
  EXPECT_TRUE(log.SaveTo(PathObject("C:\\missing\\none.ulf")));
}

TEST(UninstallLogFileTest, ReadFromJoinsAFilesSectionsToThoseHeld) {
  MachineWithLog m;
  WriteHostFile(m.host("a.ulf"), "[C_Special,P]\r\nVersion=3\r\n[New]\r\nk=v\r\n");
  UninstallLog log(UninstallLog::kNotLoaded);
  log.SetValue("C_Special,P", "Version", "1");
  log.SetValue("C_Special,P", "BaseDir", "C:\\B");
  EXPECT_TRUE(log.ReadFrom(PathObject("C:\\a.ulf")));
  // A missing file gives false and leaves the sections already held untouched, as the dump below
  // shows.
  EXPECT_FALSE(log.ReadFrom(PathObject("C:\\missing.ulf")));
  EXPECT_EQ(Dump(log), "[C_Special,P]\nVersion=3\nBaseDir=C:\\B\n[New]\nk=v\n");
}

TEST(UninstallLogFileTest, EveryLoadConvertsTheOlderFileAgainUntilASavingLoad) {
  MachineWithLog m;
  // Conversion turns the section "Uninstaller Files" into "Uninstaller_FILES,P", adding the
  // product of the loading log.
  WriteHostFile(InSystemFolder(m, "QorFiles.usr"), "[Uninstaller Files]\r\nC:\\old.exe=1\r\n");
  {
    LoadedLog log("P");
    EXPECT_EQ(DumpSection(log, "Uninstaller_FILES,P"), "C:\\old.exe=1\n");
    log.RemoveItem(UninstallLog::kFile, "Uninstaller", "C:\\old.exe");
    // Removing the only entry drops the whole section.
    EXPECT_EQ(log.GetSection("Uninstaller_FILES,P"), nullptr);
    // A plain Save writes QorFiles.ulf but leaves the .usr file, so the next load converts it
    // again and the removed entry comes back.
    EXPECT_TRUE(log.Save());
  }
  EXPECT_TRUE(std::filesystem::exists(InSystemFolder(m, "QorFiles.usr")));
  {
    // With save set, Load writes the merged log itself, and only then is the older file deleted.
    LoadedLog log("P", false, true);
    EXPECT_EQ(DumpSection(log, "Uninstaller_FILES,P"), "C:\\old.exe=1\n");
  }
  EXPECT_FALSE(std::filesystem::exists(InSystemFolder(m, "QorFiles.usr")));
  EXPECT_NE(ReadHostFile(InSystemFolder(m, "QorFiles.ulf")).find("[Uninstaller_FILES,P]"),
            std::string::npos);
}

TEST(UninstallLogFileTest, TheRegistryLogIsConvertedOnRequestAndRemovedOnlyAfterASave) {
  MachineWithLog m;
  // Three older stores exist at once: this registry key, Qorfiles.log and QorFiles.usr. The
  // converted network sections carry no product suffix; the product is noted as InstalledBy
  // instead.
  SetRegString(HKEY_LOCAL_MACHINE, "Software\\Quorvex\\UnstLog\\Network Files", "C:\\n.dll", "1");
  WriteHostFile(InSystemFolder(m, "Qorfiles.log"), "[Install]\r\nnetwork=1\r\n");
  WriteHostFile(InSystemFolder(m, "QorFiles.usr"), "[Printer]\r\nx=1\r\n");
  {
    LoadedLog without("P");
    EXPECT_EQ(without.GetSection("network_FILES"), nullptr);
    LoadedLog with("P", true, false);
    EXPECT_EQ(DumpSection(with, "network_FILES"), "C:\\n.dll=1\n");
    EXPECT_EQ(DumpSection(with, "network_Special"), "Shared=1\nInstalledBy=P\n");
    EXPECT_EQ(DumpSection(with, "Install"), "network=1\n");
  }
  // The converting load did not save, so the key has to stay.
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, kRegistryLog));

  // A save that fails leaves every older store to be converted again.
  platform::InjectFault("MoveFileExA", 1, ERROR_ACCESS_DENIED);
  { LoadedLog failed("P", true, true); }
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, kRegistryLog));
  EXPECT_TRUE(std::filesystem::exists(InSystemFolder(m, "Qorfiles.log")));
  EXPECT_TRUE(std::filesystem::exists(InSystemFolder(m, "QorFiles.usr")));
  EXPECT_FALSE(std::filesystem::exists(InSystemFolder(m, "QorFiles.ulf")));

  { LoadedLog saved("P", true, true); }
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, kRegistryLog));
  EXPECT_FALSE(std::filesystem::exists(InSystemFolder(m, "Qorfiles.log")));
  EXPECT_FALSE(std::filesystem::exists(InSystemFolder(m, "QorFiles.usr")));
  // The older stores are gone and no registry conversion is asked for, so these sections can only
  // come from QorFiles.ulf.
  LoadedLog reread("P");
  EXPECT_EQ(DumpSection(reread, "network_FILES"), "C:\\n.dll=1\n");
  EXPECT_EQ(DumpSection(reread, "Printer"), "x=1\n");
}

TEST(UninstallLogFileTest, TheGlobalLogIsMadeUnloadedAndResetForTests) {
  MachineWithLog m;
  WriteHostFile(InSystemFolder(m, "QorFiles.ulf"), "[Install]\r\nC,P=1\r\n");
  // Clears whatever an earlier test in the same process left in the global log.
  ResetUninstallLog();
  UninstallLog& log = GetUninstallLog();
  EXPECT_EQ(&log, &GetUninstallLog());
  EXPECT_EQ(Dump(log), "");
  log.mProductId = "P";
  log.mCurrentComponent = "C";
  log.mRemoveOnSave = true;
  log.Load(true, false);
  // An empty component name stands for mCurrentComponent, here C.
  EXPECT_TRUE(log.IsInstalled("", true));
  ResetUninstallLog();
  // Fetched again instead of reusing the reference taken before the reset. Product, component and
  // the delete flag must be back to their defaults, or a later Save could delete the file instead
  // of writing it.
  UninstallLog& fresh = GetUninstallLog();
  EXPECT_EQ(Dump(fresh), "");
  EXPECT_EQ(fresh.mProductId, "");
  EXPECT_EQ(fresh.mCurrentComponent, "");
  EXPECT_FALSE(fresh.mRemoveOnSave);
}

}  // namespace
