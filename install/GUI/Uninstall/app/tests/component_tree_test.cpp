// The component part of the uninstall configuration: only the entries of the root get an
// [Uninstall] line, whatever the depth of the entries before them.
#include <gtest/gtest.h>

#include "app_machine.h"

namespace {

using app_test::AppMachine;
using app_test::TestApp;

TEST(ComponentTreeTest, OnlyRootEntriesAreTopLevel) {
  AppMachine machine;
  {
    UninstallLog log(UninstallLog::kNotLoaded);
    log.mProductId = "Quorvex QX-400 Series";
    for (auto [component, parent] : {std::pair{"A", "Install"},
                                     {"B", "Install"},
                                     {"Uninstaller", "Install"},
                                     {"A1", "A"},
                                     {"A2", "A"},
                                     {"X", "A1"}})
      ASSERT_TRUE(log.AddComponent(component, parent, false));
    log.mProductId = "Other Product";
    ASSERT_TRUE(log.AddComponent("C", "Install", false));
    ASSERT_TRUE(log.Save());
  }
  TestApp app({"/M"});
  app->OnInit();
  IniFile& script = app->GetUninstallScript();
  EXPECT_EQ(engine_test::SectionText(script, "Uninstall"), "A=2\nB=2\n");
  EXPECT_EQ(engine_test::SectionText(script, "A"), "A1=2\nA2=2\n");
  EXPECT_EQ(engine_test::SectionText(script, "A.A1"), "X=2\n");
}

// Components that hold each other in a broken log end the walk.
TEST(ComponentTreeTest, CyclesEnd) {
  AppMachine machine;
  GetDebugLog().SetFileName("C:\\cycle.log");
  machine.Write(
      "WINDOWS/system32/QorFiles.ulf",
      "[Install]\nA,Quorvex QX-400 Series=1\n"
      "[A,Quorvex QX-400 Series]\nB,Quorvex QX-400 Series=1\n"
      "[B,Quorvex QX-400 Series]\nA,Quorvex QX-400 Series=1\nB,Quorvex QX-400 Series=1\n");
  TestApp app({"/M", "/O:C:\\cycle.log"});
  app->OnInit();
  EXPECT_EQ(engine_test::SectionText(app->GetUninstallScript(), "Uninstall"), "A=2\n");
  EXPECT_TRUE(app_test::Has(machine.Read("cycle.log"), "holds itself; not walked again."));
}

}  // namespace
