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

}  // namespace
