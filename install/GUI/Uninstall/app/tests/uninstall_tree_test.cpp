// The uninstall tree filled from the uninstall script's groups, members, printers and drivers.
#include <gtest/gtest.h>

#include <functional>

#include "app_machine.h"
#include "app/uninstall_script.h"
#include "engine/foundation/ini_section.h"
#include "engine/foundation/string_tokenizer.h"
#include "fake_host.h"
#include "platform/testing/spooler_testing.h"
#include "script/script_control.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;
using script_test::FakeHost;
using script_test::FakeTree;
namespace spooler = platform::spooler::testing;

constexpr const char kLanguage[] =
    "[Global]\nERROR_TITLE=Error\n[Components]\nA=Group A\nx=Member x\ny=Member y\n"
    "sub=Sub member\nPrinters=Printers\n";

class TreeFixture : public ::testing::Test {
 protected:
  TreeFixture() : app({"/M", "/O:C:\\run.log"}) {
    machine.Write(std::string(app_test::kConfigFolder) + "/NLS/en.nls", kLanguage);
    app->OnInit();
    ScriptControl::SetHost(&host);
    app->GetUninstallScript().DeleteAllSections();
  }
  ~TreeFixture() override { ScriptControl::SetHost(nullptr); }

  void Script(const char* section, std::vector<const char*> keys) {
    IniSection* s = app->GetUninstallScript().CreateSection(section);
    for (const char* key : keys) s->AddValue(key, "1");
  }
  int Populate(const CStdString& parameters) {
    std::vector<CStdString> p;
    StringTokenizer(parameters.c_str(), ',').GetAllTokens(p);
    return app->GetScriptExtension().RunCommand("PopulateUninstallTree", p);
  }
  // Every item under the root, depth first: "key=text" with the state and a "-" when disabled.
  std::vector<std::string> Items(FakeTree& tree) {
    std::vector<std::string> items;
    std::function<void(TreeItem)> walk = [&](TreeItem item) {
      for (TreeItem child : tree.GetChildren(item)) {
        const TreeRecord* record = tree.GetItemData(child);
        items.push_back(
            std::string(tree.Key(child)) + "=" + std::string(tree.Text(child)) + " " +
            std::to_string(tree.GetItemState(child)) + (record && !record->enabled ? "-" : "") +
            (record && !record->scriptName.empty() ? " as " + std::string(record->scriptName)
                                                   : "") +
            (record && record->windowLink != "Pane;x" ? " link?" : ""));
        walk(child);
      }
    };
    walk(tree.GetRootItem());
    return items;
  }

  AppMachine machine;
  TestApp app;
  FakeHost host;
};

TEST_F(TreeFixture, GroupsMembersPrintersAndDependencies) {
  spooler::TestDriver driver;
  driver.name = "Drv";
  ASSERT_EQ(spooler::AddDriver(driver), 0u);
  for (const char* name : {"P", "Q"}) {
    spooler::TestPrinter printer;
    printer.name = name;
    printer.driver = "Drv";
    ASSERT_EQ(spooler::AddPrinter(printer), 0u);
  }
  ASSERT_EQ(spooler::AddJob("P", spooler::TestJob{}), 0u);
  Script("Uninstall", {"A", "Printers", "Lone", "Drivers"});
  Script("A", {"x", "y"});
  Script("A.x", {"sub"});
  Script("Printers", {"P", "Q"});
  Script("Drivers", {"Drv"});
  app->GetLog().SetSetting("A", "RequiredBy", "Printers, Lone");
  FakeTree& tree = host.AddTree("Tree", "Uninstall");
  EXPECT_EQ(Populate("Tree,Pane;x"), 1);
  EXPECT_EQ(Items(tree), (std::vector<std::string>{
                             "A=Group A 1",
                             "A.x=Member x 1",
                             "A.x.sub=Sub member 1",
                             "A.y=Member y 1",
                             "Printers=Printers 1",
                             "Printers.Printer0=P 4- as P",
                             "Printers.Printer1=Q 1 as Q",
                             "Lone=#Components.Lone# 1",
                             "Drivers=#Components.Drivers# 1",
                             "Drivers.Driver0=Drv 1 as Drv",
                         }));
  EXPECT_EQ(tree.GetItemData(tree.Item("A"))->dependencies,
            (std::vector<CStdString>{"Printers", "Lone"}));
  EXPECT_TRUE(tree.GetItemData(tree.Item("Printers"))->dependencies.empty());
  // The group of each member and the member of each sub-member show their children.
  EXPECT_EQ(tree.expanded,
            (std::vector<CStdString>{"A.x", "A", "Printers", "Printers", "Drivers"}));
  EXPECT_TRUE(Has(machine.Read("run.log"), "UninstallScript::PopulateTree: scanner NOT found."));
}

TEST_F(TreeFixture, WithoutGroupsTheUninstallerAloneIsChosen) {
  FakeTree& tree = host.AddTree("Tree", "Uninstall");
  EXPECT_EQ(Populate("Tree"), 1);
  EXPECT_TRUE(Items(tree).empty());
  EXPECT_EQ(engine_test::SectionText(app->GetUninstallScript(), "Uninstall"), "Uninstaller=1\n");
}

TEST_F(TreeFixture, EveryCallAddsTheGroupsAgain) {
  Script("Uninstall", {"A"});
  FakeTree& tree = host.AddTree("Tree", "Uninstall");
  EXPECT_EQ(Populate("Tree,Pane;x"), 1);
  EXPECT_EQ(Populate("Tree,Pane;x,extra"), 1);  // too many: nothing happens
  EXPECT_EQ(Populate("NoTree"), 1);             // keys read, no tree filled
  EXPECT_EQ(app->GetScriptExtension().GetUninstallKeys(), (std::vector<CStdString>{"A", "A"}));
  EXPECT_EQ(Populate("Tree,Pane;x"), 1);
  EXPECT_EQ(Items(tree).size(), 4u);  // A, then A twice more
}

}  // namespace
