// The demo machine's uninstall log records what the demo has installed, in the engine's own
// format: every component of the product, and every file, folder and registry entry it lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_files.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/string_list.h"
#include "engine/logs/uninstall_log.h"

namespace {

using demo_test::DemoMachine;
using demo_test::kDemo;
using demo_test::Read;

// "root,key path,value name" or "root,key path".
void SplitRegistryItem(const CStdString& item, CStdString& root, CStdString& key,
                       CStdString& value) {
  // The first comma ends the root and the last one starts the value name. "HKLM,SOFTWARE\A,Name"
  // gives HKLM, SOFTWARE\A and Name; "HKLM,SOFTWARE\A" has no second comma and leaves the value
  // name empty.
  const int first = item.Find(',');
  root = item.Left(first);
  key = item.Mid(first + 1);
  value.clear();
  if (const int last = key.ReverseFind(','); last >= 0) {
    // The value name is taken before the key is cut, since the cut drops it.
    value = key.Mid(last + 1);
    key = key.Left(last);
  }
}

}  // namespace

TEST(DemoUninstallLog, RecordsTheInstalledProductAsItIsOnTheMachine) {
  DemoMachine demo;
  CStdString product;
  ASSERT_TRUE(QuickReadIniString("C:\\Program Files\\Quorvex\\QX-400 Series\\config\\product.ini",
                                 "GENERAL", "ProductKey", product));
  UninstallLog log(UninstallLog::kNotLoaded);
  // The log is made unloaded so that the product id, read from the machine's own product.ini, is
  // in place before Load.
  log.mProductId = product;
  log.Load(false, false);

  std::vector<CStdString> components;
  log.GetSubComponents(kRootComponent, components, false);
  // The comparison covers the order of the names as well as the names.
  EXPECT_EQ(components, (std::vector<CStdString>{"Assistant", "Drivers", "InkjetSettings", "Manual",
                                                 "Network", "Uninstaller"}));
  EXPECT_TRUE(log.IsShared("InkjetSettings"));
  EXPECT_FALSE(log.IsUsedByOtherProduct("InkjetSettings"));
  EXPECT_EQ(log.GetSetting("Uninstaller", "Version"), "1.2.0.31");
  EXPECT_TRUE(IsModelInDriverList("Quorvex QX-400 Series", log, 1));

  Registry registry;
  int items = 0;
  for (const CStdString& component : components) {
    for (int type : {UninstallLog::kFile, UninstallLog::kFolder, UninstallLog::kRegistryValue,
                     UninstallLog::kRegistryKey}) {
      // A new list for each component and type, so no item is checked under a type it was not
      // listed for.
      CStdStringList list(CStdStringList::kNoDuplicates);
      log.GetItems(type, component, list);
      for (const CStdString& item : list) {
        ++items;
        if (type == UninstallLog::kFile) {
          EXPECT_TRUE(FileOp::Exists(PathObject(item))) << item;
        } else if (type == UninstallLog::kFolder) {
          const DWORD attributes = GetFileAttributesA(item.c_str());
          // Both tests are needed: INVALID_FILE_ATTRIBUTES has every bit set, so the directory bit
          // alone would accept a missing folder, while existence alone would accept a file of that
          // name.
          EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES &&
                      (attributes & FILE_ATTRIBUTE_DIRECTORY))
              << item;
        } else {
          CStdString root, key, value;
          SplitRegistryItem(item, root, key, value);
          if (type == UninstallLog::kRegistryValue)
            EXPECT_TRUE(registry.ValueExists(root.c_str(), key.c_str(), value.c_str())) << item;
          else
            EXPECT_TRUE(registry.KeyExists(root.c_str(), key.c_str())) << item;
        }
      }
    }
  }
  // The loops pass without checking anything when the log lists nothing, so a minimum number of
  // items is asked for.
  EXPECT_GT(items, 20);
}

TEST(DemoUninstallLog, IsWrittenAsTheEngineWritesIt) {
  DemoMachine demo;
  UninstallLog log(0);
  ASSERT_TRUE(log.SaveTo(PathObject("C:\\again.ulf")));
  // Both files are read as binary, so line ends count too. The expected bytes come from the demo's
  // source folder and not from the machine's copy, which the engine could have changed.
  EXPECT_EQ(Read(demo.machine().drive('C') / "again.ulf"),
            Read(kDemo / "drives/c/WINDOWS/system32/QorFiles.ulf"));
}
