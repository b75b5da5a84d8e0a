#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "describe/gui_element.h"
#include "describe_test_util.h"

namespace {

using describe_test::DescribeMachine;

// Builds the templates of a description in the configuration folder, as the program does.
struct Built {
  bool ok = false;
  WindowTemplateMap map;
  size_t descriptors = 0;

  // "NAME [A, B]" for each window, in the map's order.
  std::string Describe() const {
    std::string text;
    for (const auto& [name, controls] : map) {
      text += (text.empty() ? "" : " ") + name + " [";
      for (size_t i = 0; i < controls->size(); ++i) text += (i ? ", " : "") + controls->at(i).name;
      text += "]";
    }
    return text;
  }
};

Built Build(const DescribeMachine& m, const std::string& description) {
  m.Write(m.Config("uninstall.xml"), description);
  Built built;
  XmlFile file(CStdString(describe_test::kConfig) + "\\uninstall.xml");
  XmlElement* root = file.Parse();
  if (!root) return built;
  GuiElement element(*root);
  built.ok = element.BuildTemplates(built.map, "ROOT");
  std::vector<ControlData*> owned;
  element.GetDescriptors(owned);
  built.descriptors = owned.size();
  DeleteDescriptors(owned);
  return built;
}

TEST(TemplateBuilderTest, WindowsAndIncludedWindows) {
  DescribeMachine m;
  m.Write(
      m.Config("extra.xml"),
      R"(<Secondary><Window ID="Extra"><Button ID="X"/></Window><Button ID="Stray"/></Secondary>)");
  Built built = Build(m, R"(<GUI>
      <Button ID="OK"/>
      <Window ID="Settings"><EditBox ID="E"/></Window>
      <Include>extra.xml</Include>
    </GUI>)");
  EXPECT_TRUE(built.ok);
  EXPECT_EQ(built.Describe(), "EXTRA [X] ROOT [OK, Settings] SETTINGS [E]");
  EXPECT_EQ(built.descriptors, 4u);
  ASSERT_NE(built.map.Find("settings"), nullptr);
  EXPECT_NE(built.map.Find("Settings")->FindControl("e"), nullptr);
}

TEST(TemplateBuilderTest, TheLaterOfTwoWindowsOfOneNameWins) {
  DescribeMachine m;
  Built built = Build(m, R"(<GUI>
      <Window ID="Main"><Button ID="First"/></Window>
      <Window ID="Holder"><Window ID="MAIN"><Button ID="Second"/></Window></Window>
      <Window ID="Empty"/>
    </GUI>)");
  EXPECT_TRUE(built.ok);
  EXPECT_EQ(built.Describe(), "HOLDER [MAIN] MAIN [Second] ROOT [Main, Holder, Empty]");
}

TEST(TemplateBuilderTest, IncludesThatCannotBeUsed) {
  DescribeMachine m;
  m.Write(m.Config("gui.xml"), R"(<GUI><Window ID="G"><Button ID="B"/></Window></GUI>)");
  m.Write(
      m.Config("a.xml"),
      R"(<Secondary><Include>b.xml</Include><Window ID="A"><Button ID="AB"/></Window></Secondary>)");
  m.Write(
      m.Config("b.xml"),
      R"(<Secondary><Include>a.xml</Include><Window ID="B"><Button ID="BB"/></Window></Secondary>)");
  m.Write(m.Config("self.xml"), R"(<Secondary><Include>self.xml</Include></Secondary>)");
  m.Write(m.Config("cut.xml"), R"(<Secondary><Window ID="Cut"><Button ID="C"/></Window><Win)");
  Built built = Build(m, R"(<GUI>
      <Button ID="OK"/>
      <Include>missing.xml</Include><Include>gui.xml</Include>
      <Include>a.xml</Include><Include>self.xml</Include><Include>cut.xml</Include>
    </GUI>)");
  EXPECT_TRUE(built.ok);
  EXPECT_EQ(built.Describe(), "A [AB] B [BB] CUT [C] ROOT [OK]");
}

TEST(TemplateBuilderTest, FailuresTravelUp) {
  DescribeMachine m;
  Built built = Build(m, R"(<GUI>
      <Window ID="Good"><Button ID="G"/></Window>
      <Window ID="Bad"><Button ID="B1"/><Button/><Window ID="Below"><Button ID="X"/></Window></Window>
      <Window ID="After"><Button ID="A"/></Window>
    </GUI>)");
  EXPECT_FALSE(built.ok);
  // The failed window keeps what parsed before; nothing below it or after it is built.
  EXPECT_EQ(built.Describe(), "BAD [B1] GOOD [G] ROOT [Good, Bad, After]");
  EXPECT_TRUE(m.LogHas("Parsing GUI elements: Missing id attribute for a Window Element."));

  // A Window without ID is first a control without ID: its parent's window stops there.
  Built no_id = Build(m, R"(<GUI>
      <Window ID="Good"><Button ID="G"/></Window>
      <Window><Button ID="NoId"/></Window>
    </GUI>)");
  EXPECT_FALSE(no_id.ok);
  EXPECT_EQ(no_id.Describe(), "ROOT [Good]");

  Built only_includes = Build(m, R"(<GUI><Include>none.xml</Include></GUI>)");
  EXPECT_TRUE(only_includes.ok);
  EXPECT_EQ(only_includes.Describe(), "");
}

}  // namespace
