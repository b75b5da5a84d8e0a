// Removal of a component's logged items: shared items stay, emptied base folders go up to the
// first that remains, items without a root or naming a whole drive are refused, and the count
// of distinct items.
#include "engine/components/killer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"
#include "test_actions.h"

namespace {

namespace fs = std::filesystem;
using engine_test::MachineWithLog;
using engine_test::WriteHostFile;

// Checks which logged items Killer deletes, which it leaves and how far up it clears emptied
// parents. The removal tests create files or registry keys on a MachineWithLog, log items in a
// ProductLog under component A and sometimes B, and call removeLoggedFiles before looking at the
// machine and the logs. An item that another component also names loses one entry and stays on the
// machine. Where a transfer is passed in, its recorded advances show the progress steps. The last
// two tests cover counting and splitting without removing anything.
struct ProductLog : UninstallLog {
  ProductLog() : UninstallLog(kNotLoaded) {
    mProductId = "P";
    AddComponent("A", kRootComponent, false);
    AddComponent("B", kRootComponent, false);
  }
};

TEST(KillerTest, AFileOfTwoComponentsGoesWithTheSecond) {
  MachineWithLog m;
  WriteHostFile(m.host("X/f.txt"), "f");
  ProductLog log;
  log.AddItem(UninstallLog::kFile, "A", "C:\\X\\f.txt");
  log.AddItem(UninstallLog::kFile, "B", "C:\\X\\f.txt");

  // B still names the file, so this run just drops A's entry. That leaves B as the sole holder for
  // the next run, which deletes the file.
  Killer(&log, "A", nullptr).removeLoggedFiles();
  EXPECT_TRUE(fs::exists(m.host("X/f.txt")));
  EXPECT_TRUE(m.LogHas("Killer::removeLoggedFiles: not yet removing shared file C:\\X\\f.txt"));
  EXPECT_FALSE(log.HasItem(UninstallLog::kFile, "A", "C:\\X\\f.txt"));

  Killer(&log, "B", nullptr).removeLoggedFiles();
  EXPECT_FALSE(fs::exists(m.host("X/f.txt")));
  EXPECT_FALSE(log.HasItem(UninstallLog::kFile, "B", "C:\\X\\f.txt"));
}

TEST(KillerTest, SharedFoldersAndRegistryEntriesStayWithTheOtherHolder) {
  MachineWithLog m;
  WriteHostFile(m.host("D/in.txt"), "d");
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\K", "V", "1");
  ProductLog log;
  for (const char* component : {"A", "B"}) {
    log.AddItem(UninstallLog::kFolder, component, "C:\\D");
    log.AddItem(UninstallLog::kRegistryValue, component, "HKLM,Software\\Acme\\K,V");
    log.AddItem(UninstallLog::kRegistryKey, component, "HKLM,Software\\Acme\\K");
  }
  Killer(&log, "A", nullptr).removeLoggedFiles();
  EXPECT_TRUE(fs::exists(m.host("D/in.txt")));
  // RegString gives the stored bytes with the terminating null, hence the explicit length of 2 for
  // one character.
  EXPECT_EQ(engine_test::RegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\K", "V"),
            std::string("1\0", 2));
  for (const char* line : {"not yet removing shared dir C:\\D",
                           "not yet removing shared registry HKLM,Software\\Acme\\K,V",
                           "not yet removing shared reg key HKLM,Software\\Acme\\K"})
    EXPECT_TRUE(m.LogHas(std::string("Killer::removeLoggedFiles: ") + line)) << line;

  Killer(&log, "B", nullptr).removeLoggedFiles();
  EXPECT_FALSE(fs::exists(m.host("D")));
  // Acme was not logged; it goes because deleting K left it empty.
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme"));
}

TEST(KillerTest, AKeyTreeWithKeysTheLogNeverHeldTakesItsEmptiedParentsAlong) {
  MachineWithLog m;
  // Settings a program wrote below the logged key after the install, and a parent that
  // something else still uses.
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\Settings\\P\\GUI\\JSW", "Skin",
                            "s");
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme\\Settings\\P", "Name", "P");
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Keep\\Settings\\P\\GUI", "Skin", "s");
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Keep", "Other", "1");
  ProductLog log;
  log.AddItem(UninstallLog::kRegistryValue, "A", "HKLM,Software\\Acme\\Settings\\P,Name");
  // P contains GUI\JSW, which no log entry names, so deleting P must take the subtree with it.
  log.AddItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Acme\\Settings\\P");
  log.AddItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Keep\\Settings\\P");
  Killer(&log, "A", nullptr).removeLoggedFiles();
  // With P gone, Settings and then Acme are empty and follow. In the other branch the climb ends
  // after Settings, because Keep holds the value Other; Keep in turn holds Software.
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme"));
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Keep\\Settings"));
  EXPECT_TRUE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Keep"));
}

TEST(KillerTest, AValueItemWithoutANameStillDeletesTheEmptiedKeys) {
  MachineWithLog m;
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme", "Keep", "1");
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Acme\\E\\F", 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr);
  RegCloseKey(key);
  ProductLog log;
  // With no second comma the value name is empty, so there is no value to delete. F and E are
  // cleared as empty keys, and the climb stops at Acme, which holds the value Keep.
  log.AddItem(UninstallLog::kRegistryValue, "A", "HKLM,Software\\Acme\\E\\F");
  Killer(&log, "A", nullptr).removeLoggedFiles();
  EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme\\E"));
  EXPECT_TRUE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme"));
}

// A run cut short after it deleted a logged key or value and some of their emptied parents,
// before the log was saved: the run that finishes finds them gone and still takes the parents
// that the cut left empty, up to the first that holds something.
TEST(KillerTest, ItemsAlreadyGoneStillTakeTheirEmptiedParents) {
  struct Case {
    int type;
    const char* item;
  } cases[] = {
      {UninstallLog::kRegistryKey, "HKLM,Software\\Acme\\P\\Assistant"},
      {UninstallLog::kRegistryValue, "HKLM,Software\\Acme\\P\\Assistant,Shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    MachineWithLog m;
    engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Keep", "Other", "1");
    HKEY key = nullptr;
    // Acme is created empty, while P and Assistant are missing, as after the cut. The climb must
    // pass the two missing levels before it finds something to delete.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Acme", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ProductLog log;
    log.AddItem(c.type, "A", c.item);
    Killer(&log, "A", nullptr).removeLoggedFiles();
    EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme"));
    EXPECT_TRUE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Keep"));
    EXPECT_EQ(Killer(&log, "A", nullptr).GetKeptCount(), 0);
  }
}

TEST(KillerTest, AnEmptiedBaseFolderGoesWithItsEmptiedParentsButNeverTheDrive) {
  struct Case {
    const char* extra;  // a file that keeps a parent, or none
    bool pGone;
  } cases[] = {{nullptr, true}, {"P/other.txt", false}};
  for (const Case& c : cases) {
    MachineWithLog m;
    WriteHostFile(m.host("P/Q/f.txt"), "f");
    // An empty subfolder that is not in the log must not keep Q from counting as emptied.
    fs::create_directories(m.host("P/Q/Empty"));
    if (c.extra) WriteHostFile(m.host(c.extra), "x");
    WriteHostFile(m.host("keep.txt"), "k");
    ProductLog log;
    log.AddItem(UninstallLog::kFile, "A", "C:\\P\\Q\\f.txt");
    // Just the file is logged; the folder to clear is named by the BaseDir setting. With no extra
    // file Q and then P go; with P\other.txt the climb ends at P.
    log.SetSetting("A", "BaseDir", "C:\\P\\Q");
    Killer(&log, "A", nullptr).removeLoggedFiles();
    EXPECT_FALSE(fs::exists(m.host("P/Q")));
    EXPECT_EQ(!fs::exists(m.host("P")), c.pGone);
    EXPECT_TRUE(fs::exists(m.host("keep.txt")));
  }
}

TEST(KillerTest, ItemsWithoutARootAndWholeDrivesAreRefused) {
  MachineWithLog m;
  // These are the files that the rootless items would reach if they were resolved against drive C:
  // sub\s.txt would become C:\sub\s.txt.
  WriteHostFile(m.host("keep.txt"), "k");
  WriteHostFile(m.host("sub/s.txt"), "s");
  ProductLog log;
  struct Item {
    int type;
    const char* text;
  } items[] = {
      {UninstallLog::kFolder, "C:\\"},        {UninstallLog::kFolder, "C:"},
      {UninstallLog::kFolder, "\\\\PC2\\C$"}, {UninstallLog::kFolder, "\\\\PC2\\C$\\"},
      {UninstallLog::kFolder, "sub"},         {UninstallLog::kFolder, "\\sub"},
      {UninstallLog::kFile, "sub\\s.txt"},    {UninstallLog::kFile, "\\keep.txt"},
  };
  for (const Item& item : items) log.AddItem(item.type, "A", item.text);
  action_test::RecordingTransfer transfer;
  Killer(&log, "A", &transfer).removeLoggedFiles();

  EXPECT_TRUE(fs::exists(m.host("keep.txt")));
  EXPECT_TRUE(fs::exists(m.host("sub/s.txt")));
  for (const Item& item : items) {
    EXPECT_TRUE(m.LogHas(std::string("Killer::removeLoggedFiles: refusing to remove ") + item.text +
                         "\r\n"))
        << item.text;
    // A refused item leaves the log, unlike one whose deletion fails.
    EXPECT_FALSE(log.HasItem(item.type, "A", item.text)) << item.text;
  }
  // A refusal is still a progress step: eight items, eight advances.
  EXPECT_EQ(transfer.advances.size(), std::size(items));
}

TEST(KillerTest, ARegistryKeyItemWithoutAKeyPathDeletesNothing) {
  MachineWithLog m;
  engine_test::SetRegString(HKEY_LOCAL_MACHINE, "Software\\Acme", "Keep", "1");
  ProductLog log;
  // After splitting, none of these names a key below HKLM: two have just backslashes as the key,
  // one an empty key and one no key part at all.
  for (const char* item : {"HKLM,\\", "HKLM,\\\\\\", "HKLM,", "HKLM"})
    log.AddItem(UninstallLog::kRegistryKey, "A", item);
  action_test::RecordingTransfer transfer;
  Killer(&log, "A", &transfer).removeLoggedFiles();
  EXPECT_TRUE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Acme"));
  EXPECT_EQ(transfer.advances.size(), 4u);
}

TEST(KillerTest, EmptyFileItemsAreSkippedAndShortcutsAreStepped) {
  MachineWithLog m;
  WriteHostFile(m.host("Menu/Group/Tool.LNK"), "link");
  ProductLog log;
  // Written straight into the section of A's files, to get an entry with an empty name.
  log.SetValue("A_Files,P", "", "1");
  log.AddItem(UninstallLog::kShortcut, "A", "C:\\Menu\\Group\\Tool.LNK");
  action_test::RecordingTransfer transfer;
  Killer(&log, "A", &transfer).removeLoggedFiles();
  EXPECT_FALSE(fs::exists(m.host("Menu/Group")));
  // The shortcut made one step of 1 and the empty file entry none.
  EXPECT_EQ(transfer.advances, std::vector<uint32_t>{1});
  // Shortcut entries leave the log with the component.
  EXPECT_TRUE(log.HasItem(UninstallLog::kShortcut, "A", "C:\\Menu\\Group\\Tool.LNK"));
}

TEST(KillerTest, ItemCountCountsEachTextOnce) {
  MachineWithLog m;
  ProductLog log;
  EXPECT_EQ(Killer(&log, "A", nullptr).GetItemCount(), 0u);
  log.AddItem(UninstallLog::kFile, "A", "C:\\Menu\\Tool.lnk");
  log.AddItem(UninstallLog::kShortcut, "A", "C:\\MENU\\tool.lnk");
  log.AddItem(UninstallLog::kFolder, "A", "C:\\Menu");
  log.AddItem(UninstallLog::kRegistryKey, "A", "HKLM,Software\\Acme");
  log.AddItem(UninstallLog::kSetting, "A", "ignored");
  log.AddItem(UninstallLog::kFile, "B", "C:\\other");
  // Tool.lnk counts once although it is logged as file and as shortcut in different case; the
  // folder and the key add two. The setting and B's file do not count.
  EXPECT_EQ(Killer(&log, "A", nullptr).GetItemCount(), 3u);
}

TEST(KillerTest, SplitItemGivesRootKeyAndValue) {
  struct Case {
    const char *item, *root, *key, *value;
  } cases[] = {
      {"HKLM,Software\\A,Name", "HKLM", "Software\\A", "Name"},
      {"HKCU, Software\\A", "HKCU", "Software\\A", ""},
      {"HKLM,\"Software\\A,B\",V", "HKLM", "Software\\A,B", "V"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    // Starting from x shows that splitItem overwrites all three outputs, also with an empty
    // result.
    CStdString root = "x", key = "x", value = "x";
    // The blank after a comma is dropped, a comma inside quotes belongs to the key while the
    // quotes go, and a missing part comes back empty.
    Killer::splitItem(c.item, root, key, value);
    EXPECT_EQ(root, c.root) << c.item;
    EXPECT_EQ(key, c.key) << c.item;
    EXPECT_EQ(value, c.value) << c.item;
  }
}

}  // namespace
