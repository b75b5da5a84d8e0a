// The uninstall log in memory: item sections and their values, settings and word lists, shared
// components, the component tree of one product or of all, and reference counts.
#include "engine/logs/uninstall_log.h"

#include <gtest/gtest.h>

#include "engine/foundation/string_list.h"
#include "engine_test_util.h"
#include "log_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using log_test::Dump;
using log_test::DumpSection;
using Names = std::vector<CStdString>;

struct ProductLog : UninstallLog {
  explicit ProductLog(const char* product) : UninstallLog(kNotLoaded) { mProductId = product; }
};

TEST(UninstallLogTest, AComponentAndItsFileAreSavedAsTheirSections) {
  MachineWithLog m;
  ProductLog log("P");
  EXPECT_TRUE(log.AddComponent("C", "Install", false));
  EXPECT_TRUE(log.AddItem(UninstallLog::kFile, "C", "C:\\X\\a.dll"));
  EXPECT_TRUE(log.Save());
  EXPECT_EQ(ReadHostFile(log_test::InSystemFolder(m, "QorFiles.ulf")),
            "[Install]\r\nC,P=1\r\n\r\n[C_Files,P]\r\nC:\\X\\a.dll=1\r\n\r\n");
}

TEST(UninstallLogTest, TheItemTypeChoosesTheSectionAndTheValue) {
  struct Case {
    int type;
    const char* component;
    const char* section;
    const char* value;
  } cases[] = {
      {0, "C", "C,P", ""},
      {1, "C", "C_Files,P", "1"},
      {2, "C", "C_Files,P", "2"},
      {3, "C", "C_Reg,P", "1"},
      {4, "C", "C_Reg,P", "2"},
      {5, "C", "C_Start,P", "1"},
      {6, "C", "C_Start,P", "2"},
      {7, "C", "C_Special,P", ""},
      {8, "C", "C_Service,P", "1"},
      {1, "S", "S_Files", "1"},
      {7, "S", "S_Special", ""},
      {1, "install", "install_Files", "1"},
      {1, "", "Current_Files,P", "1"},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    ProductLog log("P");
    log.SetValue("S_Special", "Shared", "1");
    log.mCurrentComponent = "Current";
    ASSERT_TRUE(log.AddItem(c.type, c.component, "item")) << c.type << " " << c.component;
    EXPECT_EQ(log.GetValue(c.section, "item"), c.value) << c.section;
    EXPECT_TRUE(log.HasItem(c.type, c.component, "item")) << c.section;
  }
  // Without a product id no name carries a suffix; without a current component the suffix
  // begins the name.
  UninstallLog single(UninstallLog::kNotLoaded);
  single.AddItem(UninstallLog::kRegistryKey, "C", "HKLM,Software\\Q");
  single.AddItem(UninstallLog::kFile, "", "C:\\f");
  ProductLog nameless("P");
  nameless.AddItem(UninstallLog::kFile, "", "C:\\f");
  EXPECT_EQ(Dump(single), "[C_Reg]\nHKLM,Software\\Q=2\n[_Files]\nC:\\f=1\n");
  EXPECT_EQ(Dump(nameless), "[_Files,P]\nC:\\f=1\n");
}

TEST(UninstallLogTest, AnItemTypeOutsideTheTableChangesNothing) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddItem(UninstallLog::kFile, "C", "a");
  for (int type : {9, -1}) {
    EXPECT_FALSE(log.AddItem(type, "C", "a")) << type;
    EXPECT_FALSE(log.RemoveItem(type, "C", "a")) << type;
    EXPECT_FALSE(log.HasItem(type, "C", "a")) << type;
    CStdStringList items(CStdStringList::kNoDuplicates);
    log.GetItems(type, "C", items);
    EXPECT_TRUE(items.empty()) << type;
    EXPECT_EQ(log.GetItemRefCount(type, "a"), 0) << type;
    EXPECT_TRUE(
        m.LogHas("UninstallLog::getSection: invalid item type " + std::to_string(type) + "\r\n"));
  }
  EXPECT_EQ(Dump(log), "[C_Files,P]\na=1\n");
}

TEST(UninstallLogTest, AnItemRecordedAgainKeepsItsPlaceAndTakesTheLastValue) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddItem(UninstallLog::kFile, "C", "C:\\a");
  log.AddItem(UninstallLog::kFile, "C", "C:\\b");
  log.AddItem(UninstallLog::kFolder, "C", "c:\\A");
  EXPECT_EQ(Dump(log), "[C_Files,P]\nC:\\a=2\nC:\\b=1\n");
}

TEST(UninstallLogTest, RemovingTheLastItemRemovesTheSection) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddItem(UninstallLog::kFile, "C", "C:\\a");
  log.AddItem(UninstallLog::kFolder, "C", "C:\\d");
  EXPECT_TRUE(log.RemoveItem(UninstallLog::kFile, "C", "C:\\missing"));
  EXPECT_EQ(Dump(log), "[C_Files,P]\nC:\\a=1\nC:\\d=2\n");
  // The pair shares the section: removing by either type removes the key.
  EXPECT_TRUE(log.RemoveItem(UninstallLog::kFolder, "C", "C:\\A"));
  EXPECT_TRUE(log.HasItem(UninstallLog::kFile, "C", "C:\\d"));
  EXPECT_TRUE(log.RemoveItem(UninstallLog::kFile, "C", "C:\\D"));
  EXPECT_EQ(Dump(log), "");
  EXPECT_FALSE(log.RemoveItem(UninstallLog::kFile, "C", "C:\\a"));
  EXPECT_FALSE(log.HasItem(UninstallLog::kFile, "C", "C:\\a"));
}

TEST(UninstallLogTest, ItemsOfAPairAreToldApartByTheirValue) {
  MachineWithLog m;
  ProductLog log("P");
  log.SetValue("C_Files,P", "C:\\b.dll", "1");
  log.SetValue("C_Files,P", "C:\\folder", " 2");
  log.SetValue("C_Files,P", "C:\\a.dll", "1");
  log.SetValue("C_Files,P", "C:\\odd", "x");
  log.SetValue("C,P", "Sub,P", "1");
  log.SetValue("C,P", "Other,Q", "");
  CStdStringList files(CStdStringList::kNoDuplicates), folders(CStdStringList::kNoDuplicates),
      subs(CStdStringList::kNoDuplicates);
  files.Add("c:\\A.DLL");
  log.GetItems(UninstallLog::kFile, "C", files);
  log.GetItems(UninstallLog::kFolder, "C", folders);
  log.GetItems(UninstallLog::kSubComponent, "C", subs);
  EXPECT_EQ(Names(files.begin(), files.end()), (Names{"c:\\A.DLL", "C:\\b.dll"}));
  EXPECT_EQ(Names(folders.begin(), folders.end()), (Names{"C:\\folder"}));
  EXPECT_EQ(Names(subs.begin(), subs.end()), (Names{"Other,Q", "Sub,P"}));
  log.GetItems(UninstallLog::kFile, "Missing", files);
  EXPECT_EQ(files.size(), 2u);
}

TEST(UninstallLogTest, SettingsAreKeysOfTheSpecialSection) {
  MachineWithLog m;
  ProductLog log("P");
  log.mCurrentComponent = "C";
  EXPECT_EQ(log.GetSetting("C", "Version"), "");
  log.SetSetting("", "Version", "1.2");
  log.SetSetting("C", "BaseDir", "C:\\Q");
  EXPECT_EQ(DumpSection(log, "C_Special,P"), "Version=1.2\nBaseDir=C:\\Q\n");
  EXPECT_EQ(log.GetSetting("c", "version"), "1.2");
  EXPECT_EQ(log.GetSetting("", "BaseDir"), "C:\\Q");
}

TEST(UninstallLogTest, WordListSettings) {
  enum Op { kAdd, kRemove };
  struct Case {
    const char* before;  // nullptr: the key is missing
    Op op;
    const char* word;
    const char* after;  // nullptr: the key is still missing
  } cases[] = {
      {nullptr, kAdd, "P", "P"},
      {"", kAdd, "P", "P"},
      {"P", kAdd, "p", "P"},
      {"P, Q", kAdd, "q", "P, Q"},
      {"P", kAdd, "Q", "P,Q"},
      {"P,", kAdd, "Q", "P,Q"},
      {"P,Q", kRemove, "p", "Q"},
      {"P, Q ,R", kRemove, "q", "P,R"},
      {"Q", kRemove, "Q", ""},
      {"A,B", kRemove, "C", "A,B"},
      {" A, B", kRemove, "C", "A,B"},
      {"a,B", kRemove, "x", "a,B"},
      {nullptr, kRemove, "P", nullptr},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    ProductLog log("P");
    if (c.before) log.SetSetting("C", "InstalledBy", c.before);
    if (c.op == kAdd)
      log.AddToListSetting("C", "InstalledBy", c.word);
    else
      log.RemoveFromListSetting("C", "InstalledBy", c.word);
    CStdString value;
    const IniSection* section = log.GetSection("C_Special,P");
    const bool present = section && section->GetValue("InstalledBy", value);
    EXPECT_EQ(present, c.after != nullptr) << (c.before ? c.before : "<missing>") << " " << c.word;
    if (c.after) {
      EXPECT_EQ(value, c.after) << (c.before ? c.before : "<missing>") << " " << c.word;
    }
  }
}

TEST(UninstallLogTest, ListMembershipAndOtherProducts) {
  struct Case {
    const char* installedBy;
    bool hasP;
    bool usedByOther;
  } cases[] = {
      {"", false, false},   {"p", true, false}, {"P", true, false},  {"P,Q", true, true},
      {"Q, p", true, true}, {"Q", false, true}, {"PQ", false, true},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    ProductLog log("P");
    log.SetSetting("C", "InstalledBy", c.installedBy);
    EXPECT_EQ(log.IsInListSetting("C", "InstalledBy", "P"), c.hasP) << c.installedBy;
    EXPECT_EQ(log.IsUsedByOtherProduct("C"), c.usedByOther) << c.installedBy;
  }
  ProductLog log("P");
  EXPECT_FALSE(log.IsUsedByOtherProduct("Missing"));
  log.SetSetting("C", "RequiredBy", "A, ,B,");
  Names required{"first"};
  log.GetRequiredBy("C", required);
  EXPECT_EQ(required, (Names{"first", "A", "B"}));
}

TEST(UninstallLogTest, ModelsInTheDriverLists) {
  struct Case {
    const char* newList;  // nullptr: no key
    const char* oldList;
    bool which1, which0, whichBoth, which2;
  } cases[] = {
      {"3", nullptr, true, false, true, false},
      {nullptr, "3", false, true, true, false},
      {"0", "", false, false, false, false},
      {"", "0", false, false, false, false},
      {nullptr, nullptr, false, false, false, false},
      {"-1", " 2", false, true, true, false},
      {"1", "1", true, true, true, false},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    ProductLog log("P");
    if (c.newList) log.SetSetting("DriverListNew", "QX-400", c.newList);
    if (c.oldList) log.SetSetting("DriverList", "QX-400", c.oldList);
    const std::string label =
        std::string(c.newList ? c.newList : "-") + "/" + (c.oldList ? c.oldList : "-");
    EXPECT_EQ(IsModelInDriverList("QX-400", log, 1), c.which1) << label;
    EXPECT_EQ(IsModelInDriverList("qx-400", log, 0), c.which0) << label;
    EXPECT_EQ(IsModelInDriverList("QX-400", log, -1), c.whichBoth) << label;
    EXPECT_EQ(IsModelInDriverList("QX-400", log, 2), c.which2) << label;
  }
}

TEST(UninstallLogTest, ASharedComponentIsLinkedBareAndListsItsProductsOnce) {
  MachineWithLog m;
  ProductLog log("P");
  EXPECT_TRUE(log.AddComponent("S", "Install", true));
  EXPECT_TRUE(log.AddComponent("S", "Install", true));
  EXPECT_EQ(Dump(log), "[Install]\nS=1\n[S_Special]\nShared=1\nInstalledBy=P\n");
  log.mProductId = "Q";
  EXPECT_TRUE(log.AddComponent("S", "Install", true));
  EXPECT_EQ(log.GetSetting("S", "InstalledBy"), "P,Q");
  EXPECT_TRUE(log.IsShared("s"));
  EXPECT_TRUE(log.IsShared("INSTALL"));
  // A shared parent keeps the bare name too.
  EXPECT_TRUE(log.AddComponent("C", "S", false));
  EXPECT_EQ(DumpSection(log, "S"), "C,Q=1\n");
}

TEST(UninstallLogTest, SharedReadsTheBareSpecialSectionAsAnInteger) {
  struct Case {
    const char* section;
    const char* value;
    bool shared;
  } cases[] = {
      {"C_Special", "1", true},    {"C_Special", " 1", true}, {"C_Special", "01x", true},
      {"C_Special", "2", false},   {"C_Special", "", false},  {"C_Special", "yes", false},
      {"C_Special,P", "1", false},
  };
  MachineWithLog m;
  for (const Case& c : cases) {
    ProductLog log("P");
    log.SetValue(c.section, "Shared", c.value);
    EXPECT_EQ(log.IsShared("C"), c.shared) << c.section << " " << c.value;
  }
}

TEST(UninstallLogTest, AComponentCannotBeItsOwnParentAndAnEmptyParentWritesNothing) {
  MachineWithLog m;
  ProductLog log("P");
  EXPECT_FALSE(log.AddComponent("Tools", "tools", false));
  EXPECT_TRUE(m.LogHas("UninstallLog::AddComponent: Tools: cannot be the same as its parent\r\n"));
  EXPECT_TRUE(log.AddComponent("C", "", true));
  EXPECT_EQ(Dump(log), "");
}

// Two products with their own copies of C, a shared S and a sub-component below C.
void FillTwoProducts(UninstallLog& log) {
  for (const char* product : {"P", "Q"}) {
    log.mProductId = product;
    log.AddComponent("C", "Install", false);
    log.AddComponent("S", "Install", true);
    log.AddComponent("Sub", "C", false);
    log.AddItem(UninstallLog::kFile, "C", "C:\\shared.dll");
    log.AddItem(UninstallLog::kRegistryKey, "C", "HKLM,Software\\Q");
    log.SetSetting("C", "Version", "1");
  }
  log.mProductId = "P";
}

TEST(UninstallLogTest, ReferenceCountsGoOverEveryProduct) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "c:\\SHARED.dll"), 2);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kRegistryValue, "HKLM,Software\\Q"), 2);
  EXPECT_TRUE(log.RemoveItem(UninstallLog::kFile, "C", "C:\\shared.dll"));
  EXPECT_EQ(log.GetSection("C_Files,P"), nullptr);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\shared.dll"), 1);
  EXPECT_EQ(log.mProductId, "P");

  // A shared component counts once for each product that lists it, the root once for each
  // owner of a top-level component (the shared ones' empty id among them), and a component
  // reached along two paths twice.
  log.AddItem(UninstallLog::kFile, "S", "C:\\s.dll");
  log.AddItem(UninstallLog::kFile, "Install", "C:\\root.dll");
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\s.dll"), 2);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\root.dll"), 3);
  log.RemoveComponent("S", true);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\s.dll"), 1);
  log.AddComponent("Sub", "Install", false);
  log.AddItem(UninstallLog::kFile, "Sub", "C:\\sub.dll");
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\sub.dll"), 2);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\nowhere"), 0);
}

// One walk of the components counts many items as GetItemRefCount counts each, also after
// items went from the sections walked.
TEST(UninstallLogTest, OneWalkCountsEveryItemAsItsOwnCount) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  log.AddItem(UninstallLog::kFile, "S", "C:\\s.dll");
  log.AddItem(UninstallLog::kFile, "Install", "C:\\root.dll");
  const std::vector<CStdString> holders = log.GetItemHolderSections(UninstallLog::kFile);
  for (const char* item : {"c:\\SHARED.dll", "C:\\s.dll", "C:\\root.dll", "C:\\nowhere"})
    EXPECT_EQ(log.CountItemIn(holders, item), log.GetItemRefCount(UninstallLog::kFile, item))
        << item;
  EXPECT_TRUE(log.HasItemSection(UninstallLog::kFile, "C"));
  log.RemoveItem(UninstallLog::kFile, "C", "C:\\shared.dll");
  EXPECT_FALSE(log.HasItemSection(UninstallLog::kFile, "C"));
  EXPECT_EQ(log.CountItemIn(holders, "C:\\shared.dll"), 1);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\shared.dll"), 1);
}

// The counts follow the log however its sections change between them: a section taken out
// and made again, one given whole with its keys, one renamed, keys that differ only in case.
TEST(UninstallLogTest, CountsFollowSectionsMadeGivenAndRenamed) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  const std::vector<CStdString> holders = log.GetItemHolderSections(UninstallLog::kFile);
  EXPECT_EQ(log.CountItemIn(holders, "C:\\shared.dll"), 2);
  log.RemoveSection("C_Files,Q", false);
  EXPECT_EQ(log.CountItemIn(holders, "C:\\SHARED.DLL"), 1);
  log.CreateSection("C_Files,Q");
  EXPECT_EQ(log.CountItemIn(holders, "C:\\shared.dll"), 1);

  auto* given = new IniSection("c_files,q");
  given->AddValue("C:\\Given.dll", "1");
  log.RemoveSection("C_Files,Q", false);
  EXPECT_EQ(log.CountItemIn(holders, "C:\\given.dll"), 0);
  log.AddSection(given);
  EXPECT_EQ(log.CountItemIn(holders, "c:\\GIVEN.DLL"), 1);
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\given.dll"), 1);

  log.GetSection("c_files,q")->SetName("Elsewhere");
  EXPECT_EQ(log.CountItemIn(holders, "C:\\given.dll"), 0);
  log.GetSection("Elsewhere")->SetName("C_Files,Q");
  EXPECT_EQ(log.CountItemIn(holders, "C:\\given.dll"), 1);
  for (const char* item : {"c:\\SHARED.dll", "C:\\given.dll", "C:\\nowhere"})
    EXPECT_EQ(log.CountItemIn(holders, item), log.GetItemRefCount(UninstallLog::kFile, item))
        << item;
}

// A setting read as a log loaded now would read it: each save and the file's removal are seen.
TEST(UninstallLogTest, ASavedSettingFollowsTheFileOnDisk) {
  MachineWithLog m;
  EXPECT_EQ(UninstallLog::SavedSetting("P", "C", "Version"), "");
  ProductLog log("P");
  log.AddComponent("C", "Install", false);
  for (const char* version : {"1.0", "1.20", "2.0"}) {
    log.SetSetting("C", "Version", version);
    ASSERT_TRUE(log.Save());
    EXPECT_EQ(UninstallLog::SavedSetting("P", "C", "Version"), version);
    EXPECT_EQ(UninstallLog::SavedSetting("Q", "C", "Version"), "");
  }
  ASSERT_TRUE(std::filesystem::remove(log_test::InSystemFolder(m, "QorFiles.ulf")));
  EXPECT_EQ(UninstallLog::SavedSetting("P", "C", "Version"), "");
}

TEST(UninstallLogTest, RemovingAComponentUnlinksItAndDeletesOnlyItsOwnSections) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  log.SetValue("CX_Files,P", "C:\\cx", "1");
  log.SetValue("C_Other,P", "k", "v");
  const std::string before = Dump(log);
  EXPECT_FALSE(log.RemoveComponent("Unlisted", false));
  EXPECT_EQ(Dump(log), before);

  EXPECT_TRUE(log.RemoveComponent("c", false));
  EXPECT_TRUE(m.LogHas("- Component: c\r\n"));
  EXPECT_EQ(DumpSection(log, "Install"), "S=1\nC,Q=1\n");
  for (const char* gone : {"C,P", "C_Files,P", "C_Reg,P", "C_Special,P"})
    EXPECT_EQ(log.GetSection(gone), nullptr) << gone;
  for (const char* kept :
       {"C,Q", "C_Files,Q", "C_Reg,Q", "C_Special,Q", "CX_Files,P", "C_Other,P", "S_Special"})
    EXPECT_NE(log.GetSection(kept), nullptr) << kept;

  // A shared component's sections are the bare ones.
  log.AddItem(UninstallLog::kFile, "S", "C:\\s");
  log.SetValue("S_Files,P", "C:\\s", "1");
  EXPECT_TRUE(log.RemoveComponent("S", false));
  EXPECT_EQ(log.GetSection("S_Files"), nullptr);
  EXPECT_EQ(log.GetSection("S_Special"), nullptr);
  EXPECT_NE(log.GetSection("S_Files,P"), nullptr);
  EXPECT_EQ(DumpSection(log, "Install"), "C,Q=1\n");
}

TEST(UninstallLogTest, RemovalUnlinksTheFirstLinkFoundBreadthFirst) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddComponent("A", "Install", false);
  log.AddComponent("X", "A", false);
  log.AddComponent("Deep", "X", false);
  log.AddComponent("B", "Install", false);
  log.AddComponent("Deep", "B", false);
  log.AddItem(UninstallLog::kFile, "Deep", "C:\\d");
  EXPECT_TRUE(log.RemoveComponent("Deep", false));
  EXPECT_EQ(DumpSection(log, "B,P"), "");
  EXPECT_EQ(DumpSection(log, "X,P"), "Deep,P=1\n");
  EXPECT_EQ(log.GetSection("Deep_Files,P"), nullptr);
  EXPECT_TRUE(log.RemoveComponent("Deep", false));
  EXPECT_EQ(DumpSection(log, "X,P"), "");
  EXPECT_FALSE(log.RemoveComponent("Deep", false));
}

TEST(UninstallLogTest, WithoutAProductIdAComponentsOwnSectionsAreTheBareOnes) {
  MachineWithLog m;
  UninstallLog log(UninstallLog::kNotLoaded);
  log.AddComponent("C", "Install", false);
  log.AddItem(UninstallLog::kFile, "C", "C:\\c");
  log.SetValue("C_Files,Q", "C:\\c", "1");
  EXPECT_TRUE(log.RemoveComponent("C", false));
  EXPECT_EQ(Dump(log), "[Install]\n[C_Files,Q]\nC:\\c=1\n");
}

TEST(UninstallLogTest, RemovingOnlyTheOwnershipKeepsTheComponent) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  const std::string before = Dump(log);
  EXPECT_TRUE(log.RemoveComponent("S", true));
  EXPECT_EQ(log.GetSetting("S", "InstalledBy"), "Q");
  EXPECT_TRUE(log.IsInstalled("S", false));
  EXPECT_FALSE(log.IsInstalled("S", true));
  log.SetSetting("S", "InstalledBy", "P,Q");
  EXPECT_EQ(Dump(log), before);
}

TEST(UninstallLogTest, SubComponentsOfThisProductOrOfAll) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  log.mProductId = "Q";
  log.AddComponent("a", "Install", false);
  log.AddComponent("T", "Install", true);
  log.RemoveComponent("T", true);
  log.mProductId = "P";
  Names own{"x"}, all;
  log.GetSubComponents("Install", own, false);
  log.GetSubComponents("Install", all, true);
  EXPECT_EQ(own, (Names{"x", "C", "S"}));
  EXPECT_EQ(all, (Names{"a", "C", "C", "S", "T"}));
  Names none;
  log.GetSubComponents("Missing", none, true);
  EXPECT_TRUE(none.empty());
}

TEST(UninstallLogTest, DescendantsAreFoundThroughThisProductsSections) {
  MachineWithLog m;
  ProductLog log("P");
  FillTwoProducts(log);
  log.mProductId = "Q";
  log.AddComponent("OnlyQ", "Install", false);
  log.AddComponent("BelowQ", "OnlyQ", false);
  log.mProductId = "P";
  EXPECT_TRUE(log.IsInstalled("sub", true));
  EXPECT_TRUE(log.HasDescendant("C", "Sub", true));
  EXPECT_FALSE(log.IsInstalled("OnlyQ", true));
  EXPECT_TRUE(log.IsInstalled("OnlyQ", false));
  // Below another product's component the walk still looks for this product's sections.
  EXPECT_FALSE(log.IsInstalled("BelowQ", false));
  log.mCurrentComponent = "Sub";
  EXPECT_TRUE(log.IsInstalled("", true));
  EXPECT_TRUE(log.HasComponents());
  CStdStringList ids;
  log.GetProductIds(ids);
  EXPECT_EQ(Names(ids.begin(), ids.end()), (Names{"", "P", "Q"}));
  UninstallLog empty(UninstallLog::kNotLoaded);
  EXPECT_FALSE(empty.HasComponents());
  empty.CreateSection("Install");
  EXPECT_FALSE(empty.HasComponents());
}

TEST(UninstallLogTest, ChangingAComponentsParent) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddComponent("Tools", "Install", false);
  log.AddComponent("Glyphwell", "Tools", false);
  log.AddComponent("Other", "Tools", false);
  log.AddItem(UninstallLog::kFile, "Tools", "C:\\t");
  EXPECT_FALSE(log.ChangeComponent("Glyphwell", "Missing", "Install", true));
  EXPECT_FALSE(log.ChangeComponent("Absent", "Tools", "Install", true));
  EXPECT_TRUE(log.ChangeComponent("Glyphwell", "Tools", "Install", true));
  EXPECT_EQ(DumpSection(log, "Install"), "Tools,P=1\nGlyphwell,P=1\n");
  EXPECT_EQ(DumpSection(log, "Tools,P"), "Other,P=1\n");
  EXPECT_TRUE(log.ChangeComponent("Other", "Tools", "Install", true));
  EXPECT_TRUE(m.LogHas("UninstallLog::ChangeComponent: need to remove Tools\r\n"));
  EXPECT_EQ(Dump(log), "[Install]\nGlyphwell,P=1\nOther,P=1\n");

  // Without the flag the emptied parent stays; a shared component moves bare.
  log.AddComponent("G", "Install", false);
  log.AddComponent("S", "G", true);
  EXPECT_TRUE(log.ChangeComponent("S", "G", "Other", false));
  EXPECT_EQ(DumpSection(log, "G,P"), "");
  EXPECT_EQ(DumpSection(log, "Other,P"), "S=1\n");
}

// Install -> A -> B -> A, and C below itself: every walk ends and counts each holder once.
TEST(UninstallLogTest, AComponentBelowItselfEndsEveryWalk) {
  MachineWithLog m;
  ProductLog log("P");
  log.SetValue("Install", "A,P", "1");
  log.SetValue("A,P", "B,P", "1");
  log.SetValue("B,P", "A,P", "1");
  log.SetValue("Install", "C,P", "1");
  log.SetValue("C,P", "C,P", "1");
  log.AddItem(UninstallLog::kFile, "A", "C:\\f");
  log.AddItem(UninstallLog::kFile, "B", "C:\\f");
  log.AddItem(UninstallLog::kFile, "C", "C:\\f");

  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\f"), 3);
  EXPECT_TRUE(m.LogHas("UninstallLog::GetItemRefCount: cycle cut at A\r\n"));
  EXPECT_TRUE(m.LogHas("UninstallLog::GetItemRefCount: cycle cut at C\r\n"));
  EXPECT_FALSE(log.IsInstalled("Z", false));
  EXPECT_TRUE(m.LogHas("UninstallLog::HasDescendant: cycle cut at A\r\n"));
  EXPECT_TRUE(m.LogHas("UninstallLog::HasDescendant: cycle cut at C\r\n"));
  EXPECT_TRUE(log.HasDescendant("B", "B", true));
  EXPECT_FALSE(log.RemoveComponent("Z", false));
  EXPECT_TRUE(log.RemoveComponent("A", false));
  EXPECT_EQ(DumpSection(log, "Install"), "C,P=1\n");
  EXPECT_EQ(DumpSection(log, "B,P"), "A,P=1\n");
}

TEST(UninstallLogTest, SplitPairCutsAtTheFirstTwoCommas) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  } cases[] = {
      {"C,P", "C", "P"}, {"C", "C", ""},        {"C,P,x", "C", "P"},
      {",P", "", "P"},   {"C, P ", "C", " P "},
  };
  for (const Case& c : cases) {
    CStdString first = "old", second = "old";
    UninstallLog::splitPair(c.text, first, second);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

}  // namespace

namespace {

// Two sections of one name both go; another product's of the same component stays.
TEST(UninstallLogTest, RemovingAComponentTakesEverySectionOfItsNames) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddComponent("C", "Install", false);
  log.AddSection(new IniSection("C_Files,P"));
  log.AddSection(new IniSection("c_files,p"));
  log.SetValue("C_Files,Q", "C:\\k", "1");
  EXPECT_TRUE(log.RemoveComponent("C", false));
  EXPECT_EQ(log.GetSection("C_Files,P"), nullptr);
  EXPECT_NE(log.GetSection("C_Files,Q"), nullptr);
}

// The names below the root are gathered once and again after every change of the tree.
TEST(UninstallLogTest, WhatIsInstalledFollowsTheTree) {
  MachineWithLog m;
  ProductLog log("P");
  log.AddComponent("A", "Install", false);
  EXPECT_TRUE(log.IsInstalled("a", true));
  EXPECT_FALSE(log.IsInstalled("B", true));
  log.AddComponent("B", "A", false);
  EXPECT_TRUE(log.IsInstalled("B", true));
  EXPECT_TRUE(log.RemoveComponent("B", false));
  EXPECT_FALSE(log.IsInstalled("B", true));
  log.SetValue("A,P", "B,P", "1");
  EXPECT_TRUE(log.IsInstalled("B", false));
  log.mProductId = "Q";
  EXPECT_FALSE(log.IsInstalled("A", true));
  EXPECT_TRUE(log.IsInstalled("A", false));
  log.mCurrentComponent = "A";
  EXPECT_TRUE(log.IsInstalled("", false));
  log.mCurrentComponent = "Z";
  EXPECT_FALSE(log.IsInstalled("", false));
}

// An item no section holds counts none without a walk of the tree, which would meet its cycle.
TEST(UninstallLogTest, AnItemHeldNowhereCostsNoWalk) {
  MachineWithLog m;
  ProductLog log("P");
  log.SetValue("Install", "A,P", "1");
  log.SetValue("A,P", "A,P", "1");
  log.AddItem(UninstallLog::kFile, "A", "C:\\a");
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\nowhere"), 0);
  EXPECT_FALSE(m.LogHas("UninstallLog::GetItemRefCount: cycle cut at A\r\n"));
  log.RemoveItem(UninstallLog::kFile, "A", "C:\\a");
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\a"), 0);
  EXPECT_FALSE(m.LogHas("UninstallLog::GetItemRefCount: cycle cut at A\r\n"));
  log.AddItem(UninstallLog::kFile, "A", "C:\\a");
  EXPECT_EQ(log.GetItemRefCount(UninstallLog::kFile, "C:\\a"), 1);
  EXPECT_TRUE(m.LogHas("UninstallLog::GetItemRefCount: cycle cut at A\r\n"));
}

}  // namespace
