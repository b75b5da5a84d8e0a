// The check-box tree: keys and items, hiding and moving, check states, dependency locks, the
// check pictures and the user's input.
#include "windows/tree.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/imaglist.h>

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "engine/toolkit/wx_string.h"
#include "tree_fixture.h"

namespace {

using windows_test::TreeFixture;

class TreeTest : public TreeFixture {};

// The root takes its name from the descriptor. An empty name and a missing descriptor both lead to
// "Root".
TEST_F(TreeTest, RootIsNamedByTheDescriptor) {
  TreeControlData named;
  named.SetRootName("Components");
  TreeControlData unnamed;
  struct {
    const TreeControlData* data;
    const char* name;
  } cases[] = {{&named, "Components"}, {&unnamed, "Root"}, {nullptr, "Root"}};
  for (const auto& c : cases) {
    // A second tree in the fixture's frame, on the stack, so it is gone before the next case
    // builds its own.
    Tree tree(frame, 200, c.data);
    EXPECT_EQ(tree.GetTreeName(), c.name);
    const wxTreeItemId root = tree.wxTreeCtrl::GetRootItem();
    EXPECT_EQ(FromWxString(tree.GetItemText(root)), c.name);
    // Asserted because the next line reads through the pointer.
    ASSERT_NE(tree.GetItemData(root), nullptr);
    EXPECT_EQ(tree.GetItemData(root)->key, c.name);
    EXPECT_EQ(tree.GetItemLevel(Tree::ToTreeItem(root)), 0);
    // An empty key stands for the root itself. It is a variable because FindItem may write to its
    // key argument.
    CStdString empty;
    EXPECT_EQ(tree.FindItem(empty, false), Tree::ToTreeItem(root));
    // The root is hidden by the default style and has no check state.
    EXPECT_EQ(tree.GetItemState(Tree::ToTreeItem(root)), -1);
  }
}

// In the last part of a longer key, "#" is replaced by a number taken from the parent's count of
// children.
TEST_F(TreeTest, KeysNumberTheirHashes) {
  const TreeItem a = Add("A");
  for (const char* child : {"A.x", "A.y", "A.z"}) Add(child);
  CStdString key = "A.B#";
  // With true the call prepares an addition: it returns the parent and rewrites the key. A has the
  // three children x, y and z, so "#" becomes 3.
  EXPECT_EQ(tree->FindItem(key, true), a);
  EXPECT_EQ(key, "A.B3");

  const TreeItem added = Add("A.B#");
  ASSERT_TRUE(IsValidTreeItem(added));
  EXPECT_EQ(Data(added)->key, "A.B3");
  EXPECT_EQ(Data(added)->name, "B3");
  // The root is level 0 and A is level 1.
  EXPECT_EQ(Data(added)->level, 2);
  EXPECT_EQ(tree->GetItemPath(added), "A.B3");
  // Now the "#" counts the children less one: the item just added.
  key = "a.b#";
  // With false the call looks for an existing item. A has four children now, and 4 - 1 = 3 leads
  // to "A.B3". The rewritten key keeps the caller's letter case.
  EXPECT_EQ(tree->FindItem(key, false), added);
  EXPECT_EQ(key, "a.b3");

  // A key of one part keeps its "#".
  const TreeItem top = Add("B#");
  // There is no parent part to count under, so neither the key nor the name is changed.
  EXPECT_EQ(Data(top)->key, "B#");
  EXPECT_EQ(Data(top)->name, "B#");
}

// A handle is looked up among the live items: one of an item gone by any of the tree's or the
// toolkit's own calls finds nothing, and an item the toolkit's calls added is found.
TEST_F(TreeTest, HandlesOfItemsGoneFindNothing) {
  // The lambdas capture nothing and so convert to plain function pointers. Each receives A and
  // removes it in its own way.
  const struct {
    const char* name;
    void (*remove)(Tree& tree, const wxTreeItemId& a);
  } cases[] = {
      {"the script's delete",
       [](Tree& t, const wxTreeItemId& a) { t.Delete(Tree::ToTreeItem(a)); }},
      {"the toolkit's delete", [](Tree& t, const wxTreeItemId& a) { t.wxTreeCtrl::Delete(a); }},
      {"the toolkit's delete of the children",
       [](Tree& t, const wxTreeItemId&) { t.DeleteChildren(t.wxTreeCtrl::GetRootItem()); }},
      {"hidden", [](Tree& t, const wxTreeItemId& a) { t.HideItem(Tree::ToTreeItem(a), false); }},
      {"everything", [](Tree& t, const wxTreeItemId&) { t.DeleteAllItems(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tree->DeleteChildren(tree->wxTreeCtrl::GetRootItem());
    const TreeItem a = Add("A");
    const TreeItem child = Add("A.x");
    // Put in by the toolkit's own call, past AddItem, to show that the lookup also knows items
    // that the tree did not add itself.
    const wxTreeItemId own =
        static_cast<wxTreeCtrl*>(tree)->AppendItem(tree->ItemOf(child), "by the toolkit");
    ASSERT_TRUE(tree->ItemOf(Tree::ToTreeItem(own)).IsOk());
    // Stands beside A and shows whether a removal took more than A's branch.
    const TreeItem kept = Add("B");
    c.remove(*tree, tree->ItemOf(a));
    // The three are A, its child and its grandchild, so removing the top one must also retire the
    // handles below it.
    for (TreeItem gone : {a, child, Tree::ToTreeItem(own)}) {
      EXPECT_FALSE(tree->ItemOf(gone).IsOk());
      EXPECT_EQ(tree->GetItemData(gone), nullptr);
      EXPECT_TRUE(tree->GetChildren(gone).empty());
      tree->CheckItem(gone, true, true, false);
    }
    // DeleteAllItems takes the root too, so the checks on the root and on B do not apply. The case
    // comes last because the rebuild at the top of the loop needs a root.
    if (std::string(c.name) == "everything") continue;
    EXPECT_TRUE(tree->ItemOf(tree->GetRootItem()).IsOk());
    // B survives in the remaining cases except the one that deletes the root's children, which is
    // recognised by the word in its name.
    EXPECT_EQ(tree->ItemOf(kept).IsOk(), std::string(c.name).find("children") == std::string::npos);
  }
}

TEST_F(TreeTest, FindAndAdd) {
  Add("A");
  Add("A.x");
  Add("A.x.deep");
  struct {
    const char* key;
    const char* found;  // null: -1
  } cases[] = {
      {"A", "A"},       {"a.X", "A.x"},   {"A.x.DEEP", "A.x.deep"},
      {"A.q", nullptr}, {"Q.x", nullptr}, {".", nullptr},
  };
  // The lookup ignores case, also in the inner parts. A missing last part, a missing first part
  // and a key with nothing but a dot give kInvalidTreeItem.
  for (const auto& c : cases) {
    CStdString key = c.key;
    const TreeItem item = tree->FindItem(key, false);
    if (c.found)
      EXPECT_EQ(item, Item(c.found)) << c.key;
    else
      EXPECT_EQ(item, kInvalidTreeItem) << c.key;
  }
  // A parent part that names no item adds nothing.
  EXPECT_EQ(Add("Q.x"), kInvalidTreeItem);
  EXPECT_EQ(Add("A.q.r"), kInvalidTreeItem);
  EXPECT_EQ(Add(""), kInvalidTreeItem);
  // The three items from the top of the test: the failed additions above have left nothing behind,
  // not even a parent.
  EXPECT_EQ(tree->GetCount(), 3u);  // the hidden root is not counted
}

// A label with "%s" is kept as a format and filled again whenever a value is set; a plain label is
// simply replaced.
TEST_F(TreeTest, LabelsWithAPlaceForTheValue) {
  const TreeItem formatted = Add("A", "Printer %s ready");
  const TreeItem plain = Add("B", "Plain");
  // No value is known when the item is added, so the place is filled with nothing and its two
  // neighbouring spaces remain.
  EXPECT_EQ(Label(formatted), "Printer  ready");
  EXPECT_EQ(Data(formatted)->labelFormat, "Printer %s ready");
  EXPECT_EQ(Data(plain)->labelFormat, "");
  tree->SetItemLabel(formatted, "P1");
  tree->SetItemLabel(plain, "Other");
  // Filled from the stored format, not from the label shown before, in which the place for the
  // value is already gone.
  EXPECT_EQ(Label(formatted), "Printer P1 ready");
  EXPECT_EQ(Data(formatted)->labelValue, "P1");
  EXPECT_EQ(Label(plain), "Other");
  // Without a format the new text is the label itself and is not recorded as a value.
  EXPECT_EQ(Data(plain)->labelValue, "");
}

// Hiding removes the item and its branch from the toolkit's tree and keeps their records, nested
// in the same way, in the record of the parent.
TEST_F(TreeTest, HiddenItemsLiveOnAsCopies) {
  Add("A");
  Add("A.x");
  Add("A.x.deep");
  Add("A.y");
  tree->HideItem(Item("A.x"), true);
  CStdString key = "A.x";
  EXPECT_EQ(tree->FindItem(key, false), kInvalidTreeItem);
  key = "A.x.deep";
  EXPECT_EQ(tree->FindItem(key, false), kInvalidTreeItem);
  EXPECT_EQ(tree->GetChildren(Item("A")).size(), 1u);

  const TreeRecord* a = Data(Item("A"));
  ASSERT_EQ(a->hiddenCopies.size(), 1u);
  // A reference into A's own vector, valid as long as nothing is hidden or removed there. It is
  // also used below to show that the search returns this very record.
  const TreeRecord& copy = a->hiddenCopies[0];
  EXPECT_EQ(copy.key, "A.x");
  EXPECT_EQ(copy.attributes, kAttrCheckBox | kAttrHidden | kAttrManualFullCheck);
  // The child went along: A.x.deep is a copy inside the copy of A.x, not a second one beside it in
  // A.
  ASSERT_EQ(copy.hiddenCopies.size(), 1u);
  EXPECT_EQ(copy.hiddenCopies[0].key, "A.x.deep");
  EXPECT_EQ(copy.hiddenCopies[0].attributes, kAttrCheckBox | kAttrHidden | kAttrManualFullCheck);

  TreeItem start = tree->GetRootItem();
  TreeItem found = 0;
  EXPECT_EQ(tree->FindChildByName(start, "X", found), &copy);
  // A copy has no item in the tree, so the handle is invalid although a record was found. `start`
  // then tells whose copy it is, here A's.
  EXPECT_EQ(found, kInvalidTreeItem);
  EXPECT_EQ(start, Item("A"));
  // Copies inside copies are not searched; a visible item is found as itself.
  start = tree->GetRootItem();
  // The search must start from the root again each time, because the call before may have moved
  // `start`.
  EXPECT_EQ(tree->FindChildByName(start, "deep", found), nullptr);
  EXPECT_EQ(found, kInvalidTreeItem);
  start = tree->GetRootItem();
  EXPECT_EQ(tree->FindChildByName(start, "y", found), Data(Item("A.y")));
  EXPECT_EQ(found, Item("A.y"));
}

TEST_F(TreeTest, MovedItemsStartUnchecked) {
  Add("A");
  Add("A.x");
  Add("A.x.deep");
  Add("B");
  const TreeItem x = Item("A.x");
  // Gives A.x a check, a disabled flag and a dependency, so that the checks below can tell what a
  // move carries over and what it does not.
  tree->CheckItem(x, true, true, false);
  tree->EnableItem(x, false);
  tree->AddItemDependency(x, "B");
  tree->ReparentItem(x, Item("B"), false);

  // A move makes a new item, so it is looked up again by its new key and the old handle `x` is not
  // used further.
  const TreeItem moved = Item("B.x");
  ASSERT_TRUE(IsValidTreeItem(moved));
  // The check state and the text colour are those of a new item, while the record's enabled flag
  // and its dependencies come along.
  EXPECT_EQ(tree->GetItemState(moved), kTreeStateUnchecked);
  EXPECT_EQ(tree->GetItemTextColour(tree->ItemOf(moved)), *wxBLACK);
  EXPECT_EQ(Data(moved)->key, "B.x");
  EXPECT_EQ(Data(moved)->level, 2);
  EXPECT_FALSE(Data(moved)->enabled);
  EXPECT_EQ(Data(moved)->dependencies, std::vector<CStdString>{"B"});
  // Without the kept path there is no origin to remember: the key is rebuilt from the new parent.
  EXPECT_EQ(Data(moved)->origin, "");
  EXPECT_TRUE(IsValidTreeItem(Item("B.x.deep")));
  EXPECT_EQ(Data(Item("B.x.deep"))->level, 3);
  CStdString old = "A.x";
  EXPECT_EQ(tree->FindItem(old, false), kInvalidTreeItem);
}

TEST_F(TreeTest, MovedItemsKeepingTheirPathAreFoundByTheOldKey) {
  Add("A");
  Add("A.x");
  Add("A.x.deep");
  Add("B");
  tree->ReparentItem(Item("A.x"), Item("B"), true);
  // Taken through B's children and not by key, since finding the item by key is what the loop
  // below tests.
  const TreeItem moved = tree->GetChildren(Item("B")).at(0);
  EXPECT_EQ(Data(moved)->key, "A.x");
  EXPECT_EQ(Data(moved)->origin, "A");
  const TreeItem deep = tree->GetChildren(moved).at(0);
  EXPECT_EQ(Data(deep)->key, "A.x.deep");
  // The origin is the name of the old parent and not its full key: "x" for deep, where the key
  // would be "A.x".
  EXPECT_EQ(Data(deep)->origin, "x");
  // The walk by path stops at "A.x", and the key as far as it went finds the moved item.
  struct {
    const char* key;
    TreeItem found;
  } cases[] = {{"A.x", moved}, {"a.X.deep", moved}, {"B.x", moved}, {"B.x.deep", deep}};
  // Both ways lead to the moved item: its old key "A.x", and its place "B.x" walked by names. The
  // child is reached through its place.
  for (const auto& c : cases) {
    CStdString key = c.key;
    EXPECT_EQ(tree->FindItem(key, false), c.found) << c.key;
  }
}

TEST_F(TreeTest, MovesUnderTheRootAreKeyedByTheName) {
  Add("A");
  Add("A.x");
  Add("A.x.deep");
  // The root's name is not part of a key, so the new key is just "x", and the level drops from 2
  // to 1.
  tree->ReparentItem(Item("A.x"), tree->GetRootItem(), false);
  const TreeItem moved = Item("x");
  ASSERT_TRUE(IsValidTreeItem(moved));
  EXPECT_EQ(Data(moved)->key, "x");
  EXPECT_EQ(Data(moved)->level, 1);
  EXPECT_EQ(tree->GetItemParent(moved), tree->GetRootItem());
  // The child moved along and its key was rebuilt from the new one of its parent.
  EXPECT_TRUE(IsValidTreeItem(Item("x.deep")));
  EXPECT_TRUE(tree->GetChildren(Item("A")).empty());
}

TEST_F(TreeTest, CheckPicturesAreDrawn) {
  wxImageList* images = tree->GetStateImageList();
  ASSERT_NE(images, nullptr);
  // Asserted, because the cases below use the indexes 0 to 4.
  ASSERT_EQ(images->GetImageCount(), 5);
  const wxColour outer(0x80, 0x80, 0x80), inner(0x40, 0x40, 0x40), light(0xD4, 0xD0, 0xC8),
      grey(0xC0, 0xC0, 0xC0);
  // The box spans (1, 1) to (13, 13); the tick's top corner is at (10, 4).
  struct {
    int index;
    int x, y;
    wxColour colour;
  } cases[] = {
      {0, 5, 5, *wxWHITE},  {1, 1, 1, outer},     {1, 2, 2, inner},     {1, 13, 13, light},
      {1, 12, 5, light},    {1, 10, 4, *wxWHITE}, {2, 10, 4, *wxBLACK}, {2, 4, 4, *wxWHITE},
      {3, 10, 4, *wxBLACK}, {3, 4, 4, grey},      {4, 4, 4, outer},     {4, 5, 4, *wxWHITE},
      {4, 10, 4, outer},    {2, 6, 9, *wxBLACK},
  };
  // Samples single pixels that tell the pictures apart. At (4, 4) picture 2 is white and picture 3
  // is grey, although both have the same black tick at (10, 4); picture 4 has the tick's corner in
  // the frame's outer grey.
  for (const auto& c : cases) {
    const wxImage image = images->GetBitmap(c.index).ConvertToImage();
    const wxColour pixel(image.GetRed(c.x, c.y), image.GetGreen(c.x, c.y), image.GetBlue(c.x, c.y));
    // Compared as text such as "#808080", so that a failure shows the colours in a readable form.
    EXPECT_EQ(pixel.GetAsString(wxC2S_HTML_SYNTAX), c.colour.GetAsString(wxC2S_HTML_SYNTAX))
        << c.index << " at " << c.x << "," << c.y;
  }
  // Outside the box the picture is transparent.
  for (int index = 0; index < 5; ++index) {
    const wxImage image = images->GetBitmap(index).ConvertToImage();
    // One of the two is enough, since the toolkit may keep transparency either way. IsTransparent
    // below understands both.
    EXPECT_TRUE(image.HasMask() || image.HasAlpha());
    EXPECT_TRUE(image.IsTransparent(0, 0)) << index;
    EXPECT_TRUE(image.IsTransparent(15, 15)) << index;
    // A point inside the box must be solid, so a picture that is transparent throughout would not
    // pass.
    EXPECT_FALSE(image.IsTransparent(5, 5)) << index;
  }
}

}  // namespace
