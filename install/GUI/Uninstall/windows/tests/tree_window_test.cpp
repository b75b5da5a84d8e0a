// The tree in a child window: the user's toggle runs the window's TreeChecked section, and the
// selection event that the script posts runs its selection sections.
#include <gtest/gtest.h>

#include "window_events_fixture.h"
#include "windows/tree.h"

namespace windows_test {
namespace {

constexpr const char kSetupScript[] =
    "[Setup.Components.TreeChecked]\nNote(TreeChecked)\n"
    "[Setup.Components.TreeChanging]\nNote(TreeChanging)\n"
    "[Setup.Components.TreeChange]\nNote(TreeChange)\n";

class TreeWindowTest : public WindowEventsTest {
 protected:
  TreeWindowTest() { Script(kSetupScript); }

  Tree* AddTree(ChildWindow* window) {
    return AddControl(window, "Components", [this](wxWindow* parent, int id) {
      return new Tree(parent, id, &data, wxPoint(0, 0), wxSize(200, 150));
    });
  }

  TreeControlData data;
};

TEST_F(TreeWindowTest, AToggleRunsTreeCheckedAfterwards) {
  ChildWindow* window = MakeWindow("Setup");
  window->wxScrolledWindow::Show(false);
  Tree* tree = AddTree(window);
  const TreeItem a = tree->AddItem("A", "A", "", true, false, false);
  const TreeItem plain = tree->AddItem("plain", "plain", "", false, false, false);
  Ran();
  tree->ToggleItem(a);
  // Selecting the item is the toolkit's event, handled at once; TreeChecked waits in the queue.
  EXPECT_EQ(Ran(), (Lines{"Note|TreeChanging", "Note|TreeChange"}));
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(Ran(), Lines{"Note|TreeChecked"});
  EXPECT_EQ(tree->GetItemState(a), kTreeStateChecked);
  // An item without a check box raises nothing.
  tree->ToggleItem(plain);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(Ran(), Lines{});
}

TEST_F(TreeWindowTest, TheScriptsSelectionEventRunsTheSelectionSections) {
  ChildWindow* window = MakeWindow("Setup");
  window->wxScrolledWindow::Show(false);
  Tree* tree = AddTree(window);
  const TreeItem a = tree->AddItem("A", "A", "", true, false, false);
  tree->SelectItem(a);
  Ran();
  ControlDirectory::Get().SetValue(tree->GetId(), "");
  tree->PostSelectionChanged(nullptr);
  EXPECT_EQ(Ran(), Lines{});
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(Ran(), (Lines{"Note|TreeChanging", "Note|TreeChange"}));
  EXPECT_EQ(ControlDirectory::Get().GetValue(tree->GetId()), "A");
}

}  // namespace
}  // namespace windows_test
