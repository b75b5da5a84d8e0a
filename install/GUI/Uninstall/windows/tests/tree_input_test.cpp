// The user's mouse and keys on the tree, and the selection event the script posts.
#include <gtest/gtest.h>

#include "tree_fixture.h"

namespace {

using windows_test::TreeFixture;

// The rows from top to bottom are A, A.x, A.y, B and plain. The key test walks them in this order,
// and the click tests find their points on them.
class TreeInputTest : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    Add("A");
    Add("A.x");
    Add("A.y");
    Add("B");
    Add("plain", "", false);
    // A.x and A.y must be visible to have a rectangle on the screen, which On needs.
    tree->Expand(Item("A"));
    frame->Show();
    // Gives the toolkit a round of idle work to finish pending layout before the tests ask for
    // positions.
    wxTheApp->ProcessIdle();
  }

  // The first point on the item's row that the toolkit's hit test puts in the part `flag`.
  wxPoint On(const CStdString& key, int flag) {
    wxRect rect;
    const wxTreeItemId item = tree->ItemOf(Item(key));
    EXPECT_TRUE(tree->GetBoundingRect(item, rect, false)) << key;
    // Scans from the left edge, because the button and the check box lie to the left of the label.
    // The height is the middle of the row.
    for (int x = 0; x < rect.GetRight(); ++x) {
      int flags = 0;
      const wxPoint point(x, rect.y + rect.height / 2);
      // The hit test can set several flags at once, so the wanted part is tested as a bit. The
      // item is compared as well, so that a point on a neighbouring row is not taken.
      if (tree->HitTest(point, flags) == item && (flags & flag)) return point;
    }
    // Records a failure but does not stop the test, which goes on with the point (0, 0).
    ADD_FAILURE() << "no part " << flag << " on " << key;
    return wxPoint();
  }
  // Hands the event straight to the tree, handled before the call returns, so no real pointer is
  // needed and the result can be checked at once.
  void Mouse(wxEventType type, const wxPoint& point) {
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(tree);
    tree->ProcessWindowEvent(event);
  }
  // A toggle takes both halves on the same item; AClickEndsWhereItBegan sends them apart.
  void Click(const wxPoint& point) {
    Mouse(wxEVT_LEFT_DOWN, point);
    Mouse(wxEVT_LEFT_UP, point);
  }
  // Key release is the default because that is what the tree acts on; the end of the Keys test
  // shows that a press alone changes nothing.
  void Key(int code, wxEventType type = wxEVT_KEY_UP) {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.SetEventObject(tree);
    tree->ProcessWindowEvent(event);
  }
  CStdString Selected() {
    const TreeRecord* data = tree->GetItemData(tree->GetSelection());
    // Without a selection there is no record, and the text stands in for a key so that the tests
    // can compare strings.
    return data ? data->key : CStdString("(none)");
  }
};

TEST_F(TreeInputTest, ClicksOnTheBoxToggleAndOnTheLabelSelect) {
  Click(On("A.x", wxTREE_HITTEST_ONITEMLABEL));
  EXPECT_EQ(Selected(), "A.x");
  EXPECT_EQ(State("A.x"), kTreeStateUnchecked);
  EXPECT_TRUE(TakeCheckedEvents().empty());

  Click(On("A.y", wxTREE_HITTEST_ONITEMSTATEICON));
  EXPECT_EQ(State("A.y"), kTreeStateChecked);
  // One of A's two children is checked, so the click on the box also moved the parent.
  EXPECT_EQ(State("A"), kTreeStatePartlyChecked);
  EXPECT_EQ(Selected(), "A.y");
  EXPECT_EQ(TakeCheckedEvents(), std::vector<int>{kTreeId});
  // A second click on the same box toggles back.
  Click(On("A.y", wxTREE_HITTEST_ONITEMSTATEICON));
  EXPECT_EQ(State("A.y"), kTreeStateUnchecked);
  EXPECT_EQ(TakeCheckedEvents(), std::vector<int>{kTreeId});

  // A greyed box and an item without one are only selected.
  tree->EnableItem(Item("B"), false);
  Click(On("B", wxTREE_HITTEST_ONITEMSTATEICON));
  EXPECT_EQ(State("B"), kTreeStateUnchecked);
  EXPECT_EQ(Selected(), "B");
  Click(On("plain", wxTREE_HITTEST_ONITEMLABEL));
  EXPECT_EQ(Selected(), "plain");
  EXPECT_TRUE(TakeCheckedEvents().empty());
}

// A press on a box is remembered until its release. A release on another item, or a pointer that
// left the window in between, cancels the toggle and the selection alike.
TEST_F(TreeInputTest, AClickEndsWhereItBegan) {
  // Selects an item that takes no part in the clicks, so that a wrong selection would show.
  tree->SelectItem(Item("B"));
  // Pressed on one item and released on another.
  Mouse(wxEVT_LEFT_DOWN, On("A.x", wxTREE_HITTEST_ONITEMSTATEICON));
  EXPECT_EQ(Selected(), "B");  // the toolkit's own handling never saw the press
  Mouse(wxEVT_LEFT_UP, On("A.y", wxTREE_HITTEST_ONITEMSTATEICON));
  // Pressed, out of the window and back.
  Mouse(wxEVT_LEFT_DOWN, On("A.x", wxTREE_HITTEST_ONITEMSTATEICON));
  // Leaving the window forgets the press, which is why the release on the very same box afterwards
  // does nothing.
  Mouse(wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  Mouse(wxEVT_LEFT_UP, On("A.x", wxTREE_HITTEST_ONITEMSTATEICON));
  EXPECT_EQ(State("A.x"), kTreeStateUnchecked);
  EXPECT_EQ(State("A.y"), kTreeStateUnchecked);
  EXPECT_EQ(Selected(), "B");
  EXPECT_TRUE(TakeCheckedEvents().empty());
}

TEST_F(TreeInputTest, TheButtonExpandsAndCollapses) {
  // Found once and used for both clicks: A is the top row and does not move when its children fold
  // away.
  const wxPoint button = On("A", wxTREE_HITTEST_ONITEMBUTTON);
  Click(button);
  EXPECT_FALSE(tree->IsExpanded(tree->ItemOf(Item("A"))));
  Click(button);
  EXPECT_TRUE(tree->IsExpanded(tree->ItemOf(Item("A"))));
  EXPECT_EQ(State("A"), kTreeStateUnchecked);
  // The toolkit's own toggle still folds the item and checks nothing.
  static_cast<wxTreeCtrl*>(tree)->Toggle(tree->ItemOf(Item("A")));
  EXPECT_FALSE(tree->IsExpanded(tree->ItemOf(Item("A"))));
  EXPECT_EQ(State("A"), kTreeStateUnchecked);
  EXPECT_TRUE(TakeCheckedEvents().empty());
}

TEST_F(TreeInputTest, ARightClickBesideTheItemsSelectsTheStoredOne) {
  // The stored value is a key in other letter case, so this also covers a lookup that ignores
  // case.
  ControlDirectory::Get().SetValue(kTreeId, "a.Y");
  Mouse(wxEVT_RIGHT_DOWN, On("A.x", wxTREE_HITTEST_ONITEMLABEL));
  // Nothing was selected before, and a right click on an item's label leaves it so.
  EXPECT_EQ(Selected(), "(none)");
  // A point in the empty area of the 400 by 300 tree. A right click there selects the item whose
  // key the control directory holds for the tree.
  Mouse(wxEVT_RIGHT_DOWN, wxPoint(300, 250));
  EXPECT_EQ(Selected(), "A.y");
}

// Steps through the rows one key at a time. Left on A.y goes up to A, and a second Left folds A,
// so Down then skips to B. Right on the folded A opens it, and Right again enters A.x. Up on the
// first row and Down on the last stay in place.
TEST_F(TreeInputTest, Keys) {
  tree->SelectItem(Item("A"));
  struct {
    int key;
    const char* selected;
    bool expanded;  // A afterwards
  } steps[] = {
      {WXK_UP, "A", true},       {WXK_DOWN, "A.x", true},   {WXK_DOWN, "A.y", true},
      {WXK_LEFT, "A", true},     {WXK_LEFT, "A", false},    {WXK_DOWN, "B", false},
      {WXK_UP, "A", false},      {WXK_RIGHT, "A", true},    {WXK_RIGHT, "A.x", true},
      {WXK_DOWN, "A.y", true},   {WXK_DOWN, "B", true},     {WXK_DOWN, "plain", true},
      {WXK_DOWN, "plain", true}, {WXK_LEFT, "plain", true}, {'Q', "plain", true},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(Selected(), step.selected) << step.key;
    EXPECT_EQ(tree->IsExpanded(tree->ItemOf(Item("A"))), step.expanded) << step.key;
  }
  // Space toggles the selected item; a key going down does nothing.
  tree->SelectItem(Item("A"));
  Key(WXK_SPACE, wxEVT_KEY_DOWN);
  EXPECT_EQ(State("A"), kTreeStateUnchecked);
  Key(WXK_SPACE);
  EXPECT_EQ(State("A"), kTreeStateChecked);
  // The toggle by key spreads to the children as one by mouse would, and sends a single event.
  EXPECT_EQ(State("A.x"), kTreeStateChecked);
  EXPECT_EQ(TakeCheckedEvents(), std::vector<int>{kTreeId});
}

// The event goes to the window the script is running in, found by its id in the control directory,
// or to the tree's own frame when no window is given.
TEST_F(TreeInputTest, TheScriptsSelectionEventReachesTheRunningWindow) {
  wxFrame other(nullptr, wxID_ANY, "running");
  const int id = ControlDirectory::Get().Register("Running");
  ControlDirectory::Get().SetWindow(id, &other);
  std::vector<std::pair<wxWindow*, int>> events;
  // Makes a handler that notes which window received the event, so that the order and the target
  // can be compared together.
  const auto record = [&events](wxWindow* window) {
    return [&events, window](wxTreeEvent& event) { events.emplace_back(window, event.GetId()); };
  };
  other.Bind(wxEVT_TREE_SEL_CHANGED, record(&other));
  frame->Bind(wxEVT_TREE_SEL_CHANGED, record(frame));
  tree->SelectItem(Item("B"));
  wxTheApp->ProcessPendingEvents();
  // SelectItem may raise selection events of its own. They are handled and dropped first, so that
  // what follows comes from the two posts.
  events.clear();

  // The stub carries just the id; the real window behind it is the one registered above.
  windows_test::ScriptWindowStub running(id);
  tree->PostSelectionChanged(&running);
  tree->PostSelectionChanged(nullptr);
  EXPECT_TRUE(events.empty());  // queued, not sent
  wxTheApp->ProcessPendingEvents();
  // Both events carry the tree's id and arrive in the order they were posted.
  const std::vector<std::pair<wxWindow*, int>> expected = {{&other, kTreeId}, {frame, kTreeId}};
  EXPECT_EQ(events, expected);
}

}  // namespace
