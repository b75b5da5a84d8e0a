/*
 * Builds windows from control templates and checks them against the control directory, the script
 * lines that ran and the windows' own properties. A test loads its script sections and stores the
 * control lists by window name first, because making the window or popup already runs sections
 * before the call returns. Sections report through Note, and Ran hands over the lines noted since
 * its last call, so a bare Ran() empties the record ahead of the step under test. Deleting an
 * outer window must also clear the names of what it contains, which the tests see as an id of -1.
 */
#include <gtest/gtest.h>

#include "windows/ext_button.h"
#include "windows/popup_window.h"
#include "windows/window_styles.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

class ChildWindowTemplateTest : public WindowEventsTest {
 protected:
  explicit ChildWindowTemplateTest(const std::string& language = "en")
      : WindowEventsTest(language) {
    // The mirrored place expected in the right-to-left test follows from this width: 400 - 10 - 80
    // = 310.
    frame->SetClientSize(400, 300);
  }
  // The position and popup size checks rely on the fixed y of 20 and the size of 200 by 100. A
  // style of -1 asks for the window kind's default, while 0 counts as a given style.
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
    // The mask compares just the expected bits, so further style bits set by the toolkit don't
    // fail the case.
    EXPECT_EQ(window->GetWindowStyleFlag() & c.expected, c.expected) << c.style;
    EXPECT_EQ(window->GetPosition(), wxPoint(10, 20));
    // The next pass makes a window of the same name, so this one has to give its name back first.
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
  // Set before the window is made, since the sections run inside CreateControl. Each noted line
  // gets " later" appended if the last control of Outer is registered by then.
  extension.onCommand = [&](const std::string& line) {
    laterExists.push_back(line + (directory.WindowFromName("Later") ? " later" : ""));
  };
  const ControlTemplate outerTemplate = WindowTemplateOf("Outer", 0);
  auto* outer = dynamic_cast<ChildWindow*>(outerTemplate.CreateControl(frame, &App()));
  ASSERT_NE(outer, nullptr);
  // Inner is the second of four templates, so its sections run while Later does not exist. Outer
  // waits until its whole list is made, so its sections can refer to any of its controls.
  EXPECT_EQ(laterExists, (Lines{"Note|Inner.Init", "Note|Inner.EnableControls",
                                "Note|Outer.Init later", "Note|Outer.EnableControls later"}));
  std::vector<wxWindow*>& controls = outer->GetControls();
  ASSERT_EQ(controls.size(), 4u);
  EXPECT_EQ(controls[0], directory.WindowFromName("First"));
  EXPECT_EQ(controls[1], directory.WindowFromName("Inner"));
  EXPECT_EQ(controls[2], nullptr);  // kind 13 makes nothing
  EXPECT_EQ(controls[3], directory.WindowFromName("Later"));
  EXPECT_EQ(controls[1]->GetParent(), outer);

  // Deleting the outer window takes the inner one and both boxes with it, names included.
  delete outer;
  for (const char* name : {"Outer", "First", "Inner", "Later"})
    EXPECT_EQ(directory.IdFromName(name), -1) << name;
}

TEST_F(ChildWindowTemplateTest, AClickOfNextRunsItsSectionThenEnableControlsWhileShown) {
  Script(
      "[Welcome.EnableControls]\nNote(Welcome.EnableControls)\n"
      "[Welcome.Next.ButtonClick]\nNote(Welcome.Next.ButtonClick)\n");
  ButtonData next;
  StoreTemplate("Welcome", {Template(kButton, "Next", 10, 10, 80, 24, &next)});
  const ControlTemplate welcomeTemplate = WindowTemplateOf("Welcome", 0);
  auto* welcome = dynamic_cast<ChildWindow*>(welcomeTemplate.CreateControl(frame, &App()));
  ASSERT_NE(welcome, nullptr);
  auto* button = dynamic_cast<ExtButton*>(ControlDirectory::Get().WindowFromName("Next"));
  ASSERT_NE(button, nullptr);
  struct {
    bool shown;
    Lines ran;
  } cases[] = {
      {true, {"Note|Welcome.Next.ButtonClick", "Note|Welcome.EnableControls"}},
      {false, {"Note|Welcome.Next.ButtonClick"}},
  };
  for (const auto& c : cases) {
    // The qualified call changes the visibility without ChildWindow's own Show, which would run
    // EnableControls itself.
    welcome->wxScrolledWindow::Show(c.shown);
    Ran();
    button->Click();
    EXPECT_EQ(Ran(), c.ran) << c.shown;
  }
  // Showing it again runs its EnableControls before it shows.
  welcome->Show(true);
  EXPECT_EQ(Ran(), Lines{"Note|Welcome.EnableControls"});
}

TEST_F(ChildWindowTemplateTest, AButtonWithId1000RunsNoSection) {
  Script("[Late.Next.ButtonClick]\nNote(Late.Next.ButtonClick)\n");
  ControlDirectory& directory = ControlDirectory::Get();
  ButtonData next;
  StoreTemplate("Late", {Template(kButton, "Next", 10, 10, 80, 24, &next)});
  while (directory.NextId() < 999) directory.Register("Filler");
  // The window takes 999, its button 1000.
  const ControlTemplate lateTemplate = WindowTemplateOf("Late", 0);
  std::unique_ptr<wxWindow> late(lateTemplate.CreateControl(frame, &App()));
  auto* button = dynamic_cast<ExtButton*>(directory.WindowFromName("Next"));
  ASSERT_NE(button, nullptr);
  // Holds the premise of the test: with any id below 1000 the click would run the section.
  ASSERT_EQ(button->GetId(), 1000);
  Ran();
  button->Click();
  EXPECT_EQ(Ran(), Lines{});
}

TEST_F(ChildWindowTemplateTest, APopupOfARootTemplateOwnsItsContent) {
  Script("[Progress.Init]\nNote(Progress.Init)\n");
  StoreTemplate(kRootWindowName, {WindowTemplateOf("Progress", 0, 0)});
  ControlDirectory& directory = ControlDirectory::Get();
  auto* popup = new PopupWindow(frame, "Progress", &App());
  // The popup's constructor builds the content, so Init has run before the popup is shown.
  EXPECT_EQ(Ran(), Lines{"Note|Progress.Init"});
  auto* content = dynamic_cast<ChildWindow*>(popup->GetContent());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetParent(), popup);
  EXPECT_EQ(directory.WindowFromName("Progress"), content);
  EXPECT_EQ(popup->GetTitle(), "Progress title");
  EXPECT_EQ(popup->GetClientSize(), wxSize(200, 100));
  // A scrolled window always has the vertical scroll bit, so the popup keeps its own style.
  EXPECT_EQ(popup->GetWindowStyleFlag() & (wxCAPTION | wxVSCROLL), wxCAPTION);
  // ShowModal blocks in its own event loop, so the call that ends it must be queued beforehand;
  // that loop then delivers it.
  popup->CallAfter([popup] { popup->EndModal(wxID_CANCEL); });
  EXPECT_EQ(popup->ShowModal(), wxID_CANCEL);
  delete popup;
  EXPECT_EQ(directory.IdFromName("Progress"), -1);
  EXPECT_EQ(directory.IdFromName("ProgressPopup"), -1);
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
  // Both templates start at x 10. The static box, 80 wide, moves to 400 - 10 - 80 = 310, while the
  // child window stays at 10.
  for (const auto& c : cases) {
    wxWindow* control = c.control.CreateControl(frame, &App());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetPosition().x, c.x) << c.control.name;
    delete control;
  }
  // The child window leaves its inside to its own layout.
  const ControlTemplate window = WindowTemplateOf("Welcome", 10);
  wxWindow* control = window.CreateControl(frame, &App());
  // Zero means that neither the mirrored layout nor right-to-left reading was set on the window.
  EXPECT_EQ(GetExtendedStyle(control), 0);
  delete control;
}

}  // namespace
}  // namespace windows_test
