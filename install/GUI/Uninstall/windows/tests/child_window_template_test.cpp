#include <gtest/gtest.h>

#include "windows/window_styles.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

class ChildWindowTemplateTest : public WindowEventsTest {
 protected:
  explicit ChildWindowTemplateTest(const std::string& language = "en")
      : WindowEventsTest(language) {
    frame->SetClientSize(400, 300);
  }
  ControlTemplate WindowTemplateOf(const char* name, int x, int style = -1) {
    ControlTemplate control = Template(kWindow, name, x, 20, 200, 100, Descriptor(name));
    control.style = style;
    return control;
  }
};

TEST_F(ChildWindowTemplateTest, TheWindowKindMakesAChildWindowUnderItsRegisteredId) {
  struct {
    int style;
    long expected;
  } cases[] = {
      {-1, wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL},
      {0, wxTAB_TRAVERSAL},  // always taken by the keyboard's tab order
  };
  for (const auto& c : cases) {
    const ControlTemplate control = WindowTemplateOf("Welcome", 10, c.style);
    auto* window = dynamic_cast<ChildWindow*>(control.CreateControl(frame, &App()));
    ASSERT_NE(window, nullptr);
    ControlDirectory& directory = ControlDirectory::Get();
    EXPECT_EQ(window->GetId(), directory.IdFromName("Welcome"));
    EXPECT_EQ(directory.WindowFromName("Welcome"), window);
    EXPECT_EQ(window->GetWindowName(), "Welcome");
    EXPECT_EQ(window->GetWindowStyleFlag() & c.expected, c.expected) << c.style;
    EXPECT_EQ(window->GetPosition(), wxPoint(10, 20));
    delete window;
    EXPECT_EQ(directory.IdFromName("Welcome"), -1);
  }
}

TEST_F(ChildWindowTemplateTest, AnInnerWindowRunsItsSectionsWhileTheOuterMakesItsControls) {
  Script(
      "[Outer.Init]\nNote(Outer.Init)\n[Outer.EnableControls]\nNote(Outer.EnableControls)\n"
      "[Inner.Init]\nNote(Inner.Init)\n[Inner.EnableControls]\nNote(Inner.EnableControls)\n");
  StoreTemplate("Outer",
                {Template(kStaticBox, "First", 0, 0, 50, 20), WindowTemplateOf("Inner", 60),
                 Template(13, "Gap", 0, 0, 1, 1), Template(kStaticBox, "Later", 0, 50, 50, 20)});
  ControlDirectory& directory = ControlDirectory::Get();
  std::vector<std::string> laterExists;
  extension.onCommand = [&](const std::string& line) {
    laterExists.push_back(line + (directory.WindowFromName("Later") ? " later" : ""));
  };
  const ControlTemplate outerTemplate = WindowTemplateOf("Outer", 0);
  auto* outer = dynamic_cast<ChildWindow*>(outerTemplate.CreateControl(frame, &App()));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(laterExists, (Lines{"Note|Inner.Init", "Note|Inner.EnableControls",
                                "Note|Outer.Init later", "Note|Outer.EnableControls later"}));
  std::vector<wxWindow*>& controls = outer->GetControls();
  ASSERT_EQ(controls.size(), 4u);
  EXPECT_EQ(controls[0], directory.WindowFromName("First"));
  EXPECT_EQ(controls[1], directory.WindowFromName("Inner"));
  EXPECT_EQ(controls[2], nullptr);  // kind 13 makes nothing
  EXPECT_EQ(controls[3], directory.WindowFromName("Later"));
  EXPECT_EQ(controls[1]->GetParent(), outer);

  delete outer;
  for (const char* name : {"Outer", "First", "Inner", "Later"})
    EXPECT_EQ(directory.IdFromName(name), -1) << name;
}

class RightToLeftTemplateTest : public ChildWindowTemplateTest {
 protected:
  RightToLeftTemplateTest() : ChildWindowTemplateTest("he") {}
};

TEST_F(RightToLeftTemplateTest, AChildWindowKeepsItsPlaceWhereOtherControlsMirror) {
  struct {
    ControlTemplate control;
    int x;
  } cases[] = {
      {WindowTemplateOf("Welcome", 10), 10},
      {Template(kStaticBox, "Group", 10, 20, 80, 30), 310},
  };
  for (const auto& c : cases) {
    wxWindow* control = c.control.CreateControl(frame, &App());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetPosition().x, c.x) << c.control.name;
    delete control;
  }
  // The child window leaves its inside to its own layout.
  const ControlTemplate window = WindowTemplateOf("Welcome", 10);
  wxWindow* control = window.CreateControl(frame, &App());
  EXPECT_EQ(GetExtendedStyle(control), 0);
  delete control;
}

}  // namespace
}  // namespace windows_test
