// The tree's check states: spreading to children and parents, toggles, the dependency locks
// and the greyed look, and calls with handles or names that match nothing.
#include <gtest/gtest.h>

#include "tree_fixture.h"

namespace {

using windows_test::TreeFixture;

// The tests name items by key through the fixture, so a call such as Item("P.a") looks the item up
// afresh and holds no handle across a rebuild of the tree.
class TreeCheckTest : public TreeFixture {
 protected:
  // P with the children a, b and c.
  void AddFamily(bool manualFullCheck = false) {
    // The parent goes in first, because a dotted key whose parent part names no item adds nothing.
    Add("P");
    // Set before a child is checked: the attribute changes what a full set of checked children
    // makes of P.
    if (manualFullCheck) Data(Item("P"))->SetAttributes(kAttrManualFullCheck, false);
    for (const char* key : {"P.a", "P.b", "P.c"}) Add(key);
  }
  // The last argument is the force flag. With false a greyed item keeps its state;
  // CheckingSpreadsDown passes true to override that.
  void Check(const CStdString& key, bool check) { tree->CheckItem(Item(key), check, true, false); }
};

// Covers the way up the tree. With one or two of three children checked P is partly checked, and
// with three of three it is checked, unless kAttrManualFullCheck holds it at partly checked.
TEST_F(TreeCheckTest, ChildrenDecideTheParent) {
  struct {
    bool manualFullCheck;
    std::vector<const char*> checked;
    int parent;
  } cases[] = {
      {false, {}, kTreeStateUnchecked},
      {false, {"P.a"}, kTreeStatePartlyChecked},
      {false, {"P.a", "P.b"}, kTreeStatePartlyChecked},
      {false, {"P.a", "P.b", "P.c"}, kTreeStateChecked},
      {true, {"P.a", "P.b", "P.c"}, kTreeStatePartlyChecked},
      {true, {"P.a"}, kTreeStatePartlyChecked},
  };
  for (const auto& c : cases) {
    // Empties the tree so that the same keys can be added again for the next case. The root is
    // fetched with the toolkit's own GetRootItem because DeleteChildren takes a wxTreeItemId,
    // while the tree's method of that name gives a TreeItem.
    tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
    AddFamily(c.manualFullCheck);
    // With an empty list nothing is checked here, so the first case tests the state that new items
    // start in.
    for (const char* key : c.checked) Check(key, true);
    EXPECT_EQ(State("P"), c.parent) << c.checked.size() << " " << c.manualFullCheck;
  }
  // Unchecking the last checked child unchecks the parent, and its own parent follows.
  tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
  Add("G");
  Add("G.P");
  Add("G.P.a");
  // Stays unchecked throughout. It is why G ends up partly checked while G.P, whose single child
  // is checked, becomes fully checked.
  Add("G.other");
  Check("G.P.a", true);
  EXPECT_EQ(State("G.P"), kTreeStateChecked);
  EXPECT_EQ(State("G"), kTreeStatePartlyChecked);
  // The change must climb two levels: G.P loses its one checked child, and G then has neither a
  // checked nor a partly checked child left.
  Check("G.P.a", false);
  EXPECT_EQ(State("G.P"), kTreeStateUnchecked);
  EXPECT_EQ(State("G"), kTreeStateUnchecked);
}

// Covers the way down from P, with one child for each rule: P.a is greyed, P.b has a child of its
// own to show that the spread goes on below the first level, and P.c keeps its own child out of
// it.
TEST_F(TreeCheckTest, CheckingSpreadsDown) {
  AddFamily();
  Add("P.b.x");
  Data(Item("P.c"))->SetAttributes(kAttrChildIndependent, false);
  Add("P.c.y");
  tree->EnableItem(Item("P.a"), false);
  // P ends up fully checked although the greyed P.a stays unchecked, so a child that was skipped
  // does not pull P back to partly checked.
  Check("P", true);
  EXPECT_EQ(State("P"), kTreeStateChecked);
  EXPECT_EQ(State("P.a"), kTreeStateUnchecked);  // greyed: left alone
  EXPECT_EQ(State("P.b"), kTreeStateChecked);
  EXPECT_EQ(State("P.b.x"), kTreeStateChecked);
  EXPECT_EQ(State("P.c"), kTreeStateChecked);
  EXPECT_EQ(State("P.c.y"), kTreeStateUnchecked);  // below a child-independent item
  // Forced, a greyed item is checked and enabled again.
  tree->CheckItem(Item("P.a"), true, false, true);
  EXPECT_EQ(State("P.a"), kTreeStateChecked);
  EXPECT_FALSE(tree->IsItemDisabled(Item("P.a")));
  EXPECT_FALSE(Grey("P.a"));
}

// Two ways in which a parent's state departs from the plain count of its children: the independent
// attribute, and a child that has no check box to count.
TEST_F(TreeCheckTest, AttributesSteerTheParents) {
  // An independent parent is pulled to checked, never back.
  Add("I", "", true, true);
  // Added below an independent item, which the fourth argument of Add made of I.
  Add("I.a");
  Check("I.a", true);
  EXPECT_EQ(State("I"), kTreeStateChecked);
  Check("I.a", false);
  EXPECT_EQ(State("I"), kTreeStateChecked);
  // A parent whose only child has no check box counts as all children checked.
  struct {
    bool manualFullCheck;
    int state;
  } cases[] = {{false, kTreeStateChecked}, {true, kTreeStatePartlyChecked}};
  for (const auto& c : cases) {
    tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
    Add("N");
    if (c.manualFullCheck) Data(Item("N"))->SetAttributes(kAttrManualFullCheck, false);
    Add("N.plain", "", false);
    Add("N.plain.a");
    // The child is unchecked already, so the call changes nothing on it. It is made for its walk
    // up through N.plain, which has no state to give, to N, which is then worked out anew and
    // becomes checked.
    Check("N.plain.a", false);
    EXPECT_EQ(State("N.plain"), kTreeStateNone);
    EXPECT_EQ(State("N"), c.state);
  }
}

// An item added without a check box has no state to set, so the setters, the toggle and even a
// forced check must leave it as it was and send no event.
TEST_F(TreeCheckTest, WithoutACheckBoxNothingChanges) {
  const TreeItem plain = Add("plain", "", false);
  EXPECT_EQ(tree->GetItemState(plain), kTreeStateNone);
  tree->SetItemState(plain, kTreeStateChecked);
  tree->CheckItem(plain, true, true, true);
  tree->EnableItem(plain, false);
  tree->ToggleItem(plain);
  EXPECT_EQ(tree->GetItemState(plain), kTreeStateNone);
  EXPECT_FALSE(tree->IsItemChecked(plain));
  // EnableItem with false does not take effect either, so an item without a box cannot be disabled
  // by this call.
  EXPECT_FALSE(tree->IsItemDisabled(plain));
  EXPECT_TRUE(TakeCheckedEvents().empty());
}

// The unavailable state is left through SetItemState; neither a toggle nor a forced check gets an
// item out of it.
TEST_F(TreeCheckTest, UnavailableItemsStayAsTheyAre) {
  AddFamily();
  tree->SetItemState(Item("P.a"), kTreeStateUnavailable);
  EXPECT_TRUE(Grey("P.a"));
  tree->ToggleItem(Item("P.a"));
  // Forced on purpose: the flag that overrides a greyed item does not override an unavailable one.
  tree->CheckItem(Item("P.a"), true, true, true);
  EXPECT_EQ(State("P.a"), kTreeStateUnavailable);
  EXPECT_TRUE(TakeCheckedEvents().empty());
  // The others checked, the parent is checked: an unavailable child does not count.
  Check("P.b", true);
  Check("P.c", true);
  // Two of the three children are checked and the third is unavailable, so P counts two of two.
  EXPECT_EQ(State("P"), kTreeStateChecked);
  // Made unchecked again it keeps its grey text.
  tree->SetItemState(Item("P.a"), kTreeStateUnchecked);
  EXPECT_EQ(State("P.a"), kTreeStateUnchecked);
  EXPECT_TRUE(Grey("P.a"));
  // An unavailable parent still becomes partly checked.
  tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
  AddFamily();
  tree->SetItemState(Item("P"), kTreeStateUnavailable);
  // One child of three is checked. The walk up overwrites P's unavailable state, although a toggle
  // or a forced check on such an item would not.
  Check("P.a", true);
  EXPECT_EQ(State("P"), kTreeStatePartlyChecked);
}

// Every row starts P in a given state and toggles it once. An unchecked or partly checked P
// becomes checked and a checked one unchecked; childIndependent decides whether the children
// follow an unchecked P, but a partly checked P takes its children along either way.
TEST_F(TreeCheckTest, TogglesAndTheirEvent) {
  struct {
    int state;              // of P before the toggle
    bool childIndependent;  // on P
    int parent, child;      // afterwards
  } cases[] = {
      {kTreeStateUnchecked, false, kTreeStateChecked, kTreeStateChecked},
      {kTreeStateUnchecked, true, kTreeStateChecked, kTreeStateUnchecked},
      {kTreeStateChecked, false, kTreeStateUnchecked, kTreeStateUnchecked},
      {kTreeStatePartlyChecked, false, kTreeStateChecked, kTreeStateChecked},
      {kTreeStatePartlyChecked, true, kTreeStateChecked, kTreeStateChecked},
  };
  for (const auto& c : cases) {
    tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
    Add("G");
    Add("G.P");
    Add("G.P.a");
    Add("G.P.b");
    // Set before P gets its starting state and before the toggle, since both may depend on it.
    if (c.childIndependent) Data(Item("G.P"))->SetAttributes(kAttrChildIndependent, false);
    if (c.state == kTreeStateChecked) tree->CheckItem(Item("G.P"), true, true, false);
    if (c.state == kTreeStatePartlyChecked) Check("G.P.a", true);
    // An assertion that ends the test, because a toggle from the wrong starting state would say
    // nothing about the row.
    ASSERT_EQ(State("G.P"), c.state);
    // Drops whatever the preparation may have sent, so that the events compared below come from
    // the toggle.
    TakeCheckedEvents();
    tree->ToggleItem(Item("G.P"));
    EXPECT_EQ(State("G.P"), c.parent) << c.state << c.childIndependent;
    // Looks at P.b, since P.a is already checked in the partly checked rows and could not show
    // whether the toggle reached the children.
    EXPECT_EQ(State("G.P.b"), c.child) << c.state << c.childIndependent;
    // P is the single child of G, so G has to end in the same state as P.
    EXPECT_EQ(State("G"), c.parent) << c.state << c.childIndependent;
    EXPECT_EQ(tree->GetSelection(), Item("G.P"));
    // One event with the tree's id, however many items changed state.
    EXPECT_EQ(TakeCheckedEvents(), std::vector<int>{kTreeId});
  }
}

// Greying P.b leaves it checked, and an unforced uncheck cannot reach it. The toggle of P
// therefore ends with P and P.a checked as before, yet the event is still sent.
TEST_F(TreeCheckTest, AGreyedCheckedChildHoldsItsParent) {
  AddFamily();
  Check("P", true);
  tree->EnableItem(Item("P.b"), false);
  TakeCheckedEvents();
  tree->ToggleItem(Item("P"));
  EXPECT_EQ(State("P"), kTreeStateChecked);
  EXPECT_EQ(State("P.a"), kTreeStateChecked);
  EXPECT_EQ(TakeCheckedEvents(), std::vector<int>{kTreeId});
}

// Follows one lock from start to end: checking X checks P and its children, greys them and counts
// one lock on them; unchecking X takes the lock away again.
TEST_F(TreeCheckTest, ADependencyChecksAndGreysItsItem) {
  Add("X");
  AddFamily();
  // Added before X is checked, because the lock is taken at the moment of checking. The name is
  // matched without regard to case, so "p" finds P.
  tree->AddItemDependency(Item("X"), "p");
  tree->ToggleItem(Item("X"));
  EXPECT_EQ(State("P"), kTreeStateChecked);
  for (const char* key : {"P", "P.a", "P.b"}) {
    EXPECT_TRUE(tree->IsItemDisabled(Item(key))) << key;
    EXPECT_TRUE(Grey(key)) << key;
    EXPECT_EQ(Data(Item(key))->dependencyLock, 1) << key;
  }
  EXPECT_EQ(State("P.c"), kTreeStateChecked);
  // The user cannot uncheck what is locked.
  tree->ToggleItem(Item("P"));
  EXPECT_EQ(State("P"), kTreeStateChecked);

  // Releases the lock. The disabled flag, the grey text and the count go back, but P stays
  // checked, as the last line expects.
  tree->ToggleItem(Item("X"));
  EXPECT_EQ(State("X"), kTreeStateUnchecked);
  for (const char* key : {"P", "P.a"}) {
    EXPECT_FALSE(tree->IsItemDisabled(Item(key))) << key;
    EXPECT_FALSE(Grey(key)) << key;
    EXPECT_EQ(Data(Item(key))->dependencyLock, 0) << key;
  }
  EXPECT_EQ(State("P"), kTreeStateChecked);
}

// The lock is a count, not a flag. D goes from 0 to 2 as X and Y are checked, is still disabled at
// 1 after X lets go, and is enabled when Y brings it to 0.
TEST_F(TreeCheckTest, TwoLockersHoldTheirItemUntilBothRelease) {
  Add("X");
  Add("Y");
  Add("D");
  tree->AddItemDependency(Item("X"), "D");
  tree->AddItemDependency(Item("Y"), "D");
  Check("X", true);
  Check("Y", true);
  EXPECT_EQ(Data(Item("D"))->dependencyLock, 2);
  Check("X", false);
  EXPECT_TRUE(tree->IsItemDisabled(Item("D")));
  Check("Y", false);
  EXPECT_FALSE(tree->IsItemDisabled(Item("D")));
  EXPECT_EQ(State("D"), kTreeStateChecked);
}

TEST_F(TreeCheckTest, AReleaseWithoutALockLeavesTheCountAtNothing) {
  Add("X");
  Add("Y");
  Add("D");
  // X was checked before it came to depend on D: unchecking it releases what it never locked.
  Check("X", true);
  tree->AddItemDependency(Item("X"), "D");
  Check("X", false);
  EXPECT_FALSE(tree->IsItemDisabled(Item("D")));
  // The count stops at 0. At -1, the lock that Y takes below would merely bring it back to 0 and D
  // would not be held.
  EXPECT_EQ(Data(Item("D"))->dependencyLock, 0);
  // Adding a dependency to an item that is already checked does not check D after the fact.
  EXPECT_EQ(State("D"), kTreeStateUnchecked);
  // A later lock is released in full.
  tree->AddItemDependency(Item("Y"), "D");
  Check("Y", true);
  EXPECT_TRUE(tree->IsItemDisabled(Item("D")));
  Check("Y", false);
  EXPECT_FALSE(tree->IsItemDisabled(Item("D")));
}

// X depends on four names, of which "A" alone leads to a visible item. The others must neither
// lock anything nor disturb the lock on A.
TEST_F(TreeCheckTest, DependenciesOnItemsOfNoPlace) {
  Add("X");
  Add("A");
  Add("A.h");
  // Independence keeps the lock on A from being handed down, so A.k stays enabled below a disabled
  // parent.
  Data(Item("A"))->SetAttributes(kAttrIndependent, false);
  Add("A.k");
  tree->HideItem(Item("A.h"), false);
  // A hidden item and a name of no item lock nothing; locks stop above an independent item's
  // children.
  for (const char* name : {"h", "nothing", "", "A"}) tree->AddItemDependency(Item("X"), name);
  Check("X", true);
  EXPECT_TRUE(tree->IsItemDisabled(Item("A")));
  EXPECT_FALSE(tree->IsItemDisabled(Item("A.k")));
  // The hidden A.h lives on as a record in A, and its count shows that the name "h" did not lock
  // the copy. With at(0) a missing copy fails the test by an exception.
  EXPECT_EQ(Data(Item("A"))->hiddenCopies.at(0).dependencyLock, 0);
}

// Puts handles that stand for no item through the tree's calls. The getters must answer with their
// empty value, the others must do nothing, and the toolkit must not raise an assertion, which the
// fixture would report as a failure.
TEST_F(TreeCheckTest, HandlesOfNoItemDoNothing) {
  AddFamily();
  const TreeItem gone = Add("gone");
  // Leaves `gone` holding the number of an item that did exist, unlike the made-up numbers in the
  // list below.
  tree->Delete(gone);
  for (TreeItem item : {kInvalidTreeItem, kNullTreeItem, gone, TreeItem(12345), TreeItem(8)}) {
    EXPECT_EQ(tree->GetItemData(item), nullptr);
    EXPECT_EQ(tree->GetItemState(item), kTreeStateNone);
    EXPECT_EQ(tree->GetItemLevel(item), -1);
    EXPECT_EQ(tree->GetItemPath(item), "");
    EXPECT_EQ(tree->GetItemParent(item), kNullTreeItem);
    EXPECT_TRUE(tree->GetChildren(item).empty());
    tree->SetItemState(item, kTreeStateChecked);
    tree->CheckItem(item, true, true, true);
    tree->EnableItem(item, false);
    tree->ToggleItem(item);
    tree->SetItemLabel(item, "x");
    tree->SetItemText(item, "x");
    tree->AddItemDependency(item, "P");
    tree->HideItem(item, true);
    tree->ReparentItem(item, Item("P"), true);
    // A real item with a target that does not exist. The item must stay where it is, which is
    // checked after the loop by P.a still having P as its parent.
    tree->ReparentItem(Item("P.a"), item, true);
    tree->SelectItem(item);
    tree->Expand(item);
    tree->Collapse(item);
    tree->EnsureVisible(item);
    tree->Delete(item);
    TreeItem start = item;
    // Starts as a different value, so the comparison below shows that the call itself writes
    // kInvalidTreeItem. `start` is a copy because FindChildByName may change that argument.
    TreeItem found = 0;
    EXPECT_EQ(tree->FindChildByName(start, "P", found), nullptr);
    EXPECT_EQ(found, kInvalidTreeItem);
  }
  // States that have no picture, the hidden root and moves into an item's own subtree.
  for (int state : {-3, -2, -1, 5, 100}) tree->SetItemState(Item("P.a"), state);
  // The state pictures are numbered 0 to 4, so 5 is the first number past the end. Out-of-range
  // states are ignored and not clamped to the nearest picture.
  EXPECT_EQ(State("P.a"), kTreeStateUnchecked);
  const TreeItem root = tree->GetRootItem();
  tree->SelectItem(root);
  tree->Expand(root);
  tree->Collapse(root);
  tree->EnsureVisible(root);
  tree->HideItem(root, true);
  tree->ReparentItem(root, Item("P"), false);
  // P under its own child, and then P under itself, would cut the branch off from the root. Both
  // moves are refused.
  tree->ReparentItem(Item("P"), Item("P.a"), false);
  tree->ReparentItem(Item("P"), Item("P"), false);
  EXPECT_EQ(tree->GetItemParent(Item("P.a")), Item("P"));
  // P is the one item left at the top, since `gone` was deleted at the start and no refused move
  // added a copy.
  EXPECT_EQ(tree->GetChildren(root).size(), 1u);
  EXPECT_TRUE(TakeCheckedEvents().empty());
  // Deleting the root empties the tree, which takes new items again.
  tree->Delete(root);
  // The root's handle stays the same: deleting the root takes its children away but leaves the
  // root itself.
  EXPECT_EQ(tree->GetRootItem(), root);
  EXPECT_TRUE(tree->GetChildren(root).empty());
  EXPECT_TRUE(IsValidTreeItem(Add("again")));
}

}  // namespace
