// The tree commands and the tree writer of the uninstall script.
#include "engine/foundation/ini_file.h"
#include "script_fixture.h"

namespace {

using engine_test::SectionText;
using script_test::FakeTree;
using script_test::ScriptFixture;

// The tree lives in the fixture's host, which is built before this class's members and destroyed
// after them, so the reference holds for the whole test. "Tree" is the control name the commands
// use; "T" is the tree name, which becomes the section for top-level items.
class TreeTest : public ScriptFixture {
 protected:
  TreeTest() : tree(host.AddTree("Tree", "T")) {}
  // Each call replaces the loaded script but keeps the tree and the host, so a test can run
  // commands in steps on the same items. The ASSERT ends only this helper when loading fails, not
  // the calling test.
  void RunLines(const std::string& lines, ScriptWindow* window = nullptr) {
    ASSERT_TRUE(Load("[S]\n" + lines));
    Run("S", window);
  }
  // Values lists the sections whose lines carry an item's label value in place of its check state;
  // when empty, states are written throughout. Repeated calls within a test add to the same script
  // object.
  void Write(std::vector<CStdString> values = {}) {
    ScriptControl::writeTreeToScript(script, &tree, tree.GetRootItem(), tree.GetTreeName(),
                                     values);
  }
  FakeTree& tree;
  IniFile script;
};

TEST_F(TreeTest, TheWriterPutsEachLevelIntoItsParentsSection) {
  tree.Add("A", 2);
  tree.Add("A.X", 2);
  tree.Add("B", 1);
  tree.Add("C", 3);
  tree.Add("C.Y", 2);
  tree.Add("C.Z", 4);
  Write();
  // Item states are translated on the way out: 2 is written as 2, 3 as 1, and both 1 and 4 as 0.
  // So A, B and C with states 2, 1 and 3 give 2, 0 and 1.
  EXPECT_EQ(SectionText(script, "T"), "A=2\nB=0\nC=1\n");
  EXPECT_EQ(SectionText(script, "A"), "A.X=2\n");
  EXPECT_EQ(SectionText(script, "C"), "C.Y=2\nC.Z=0\n");
  EXPECT_EQ(SectionText(script, "B"), "<none>");  // no children, no section
  EXPECT_EQ(SectionText(script, "A.X"), "<none>");
}

TEST_F(TreeTest, ScriptNamesValueListsAndOrigins) {
  tree.Add("A", 2);
  tree.Add("A.X", 2);
  // The script name replaces the key twice: in the item's own line and as the name of the section
  // that holds its children.
  tree.GetItemData(tree.Item("A"))->scriptName = "Real A";
  tree.GetItemData(tree.Item("A"))->labelValue = "value of A";
  tree.Add("B", 1);
  tree.GetItemData(tree.Item("B"))->labelValue = "value of B";
  // An origin sends the item's line to that section, so B is missing from T although it is a
  // top-level item.
  tree.GetItemData(tree.Item("B"))->origin = "Elsewhere";
  // Only T is listed, so the lines of T's own items use label values, and A.X in section Real A
  // still gets its state, 2.
  Write({"T"});
  EXPECT_EQ(SectionText(script, "T"), "Real A=value of A\n");
  EXPECT_EQ(SectionText(script, "Elsewhere"), "B=value of B\n");
  EXPECT_EQ(SectionText(script, "Real A"), "A.X=2\n");
  // The list compares exactly.
  IniFile other;
  ScriptControl::writeTreeToScript(other, &tree, tree.GetRootItem(), "T", {"t"});
  EXPECT_EQ(SectionText(other, "T"), "Real A=2\n");
}

// A hidden item has no box the user could check, so its parent decides: A.H has state 1 but is
// written as 2 because A is checked, while B.H gets no line under the unchecked B. With false as
// the third argument A.U is written as 0 in spite of its checked parent.
TEST_F(TreeTest, HiddenItemsCountUnderACheckedParent) {
  tree.Add("A", 2);
  tree.Add("A.H", 1);
  tree.Add("A.U", 1);
  tree.Add("B", 1);
  tree.Add("B.H", 1);
  tree.Add("Top", 1);
  RunLines("HideTreeItem(Tree, A.H)\nHideTreeItem(Tree, A.U, false)\nHideTreeItem(Tree, B.H)\n"
           "HideTreeItem(Tree, Top, TRUE)\n");
  // The item has left the tree itself, yet the writer below still puts out a line for it.
  EXPECT_EQ(tree.Item("A.H"), kInvalidTreeItem);
  Write();
  EXPECT_EQ(SectionText(script, "A"), "A.H=2\nA.U=0\n");
  EXPECT_EQ(SectionText(script, "B"), "<none>");
  // Top hangs directly below the root, which counts as a checked parent. Its line comes first
  // although it was added last, since hidden items are written before the visible ones of their
  // level.
  EXPECT_EQ(SectionText(script, "T"), "Top=2\nA=2\nB=0\n");
}

// All four hidden items sit under the checked A, so only their dependencies can hold them back. D
// is unchecked, and that alone keeps A.H out of the output; A.J and A.K name each other, so
// following the dependencies has to end by itself.
TEST_F(TreeTest, DependenciesOfHiddenItems) {
  tree.Add("A", 2);
  tree.Add("A.H", 1);
  tree.Add("A.I", 1);
  tree.Add("A.J", 1);
  tree.Add("A.K", 1);
  tree.Add("D", 1);
  RunLines("SetTreeItemDep(Tree, A.H, D)\nSetTreeItemDep(Tree, A.I, NoSuchKey)\n"
           "SetTreeItemDep(Tree, A.J, A.K)\nSetTreeItemDep(Tree, A.K, A.J)\n"
           "HideTreeItem(Tree, A.H)\nHideTreeItem(Tree, A.I)\nHideTreeItem(Tree, A.J)\n"
           "HideTreeItem(Tree, A.K)\n");
  Write();
  // A.H waits for D; a missing key and a cycle of dependencies block nothing.
  EXPECT_EQ(SectionText(script, "A"), "A.I=2\nA.J=2\nA.K=2\n");
  // Keys are matched without regard to case here, and a key that names no item counts as chosen. D
  // is visible and answers with its own unchecked state.
  EXPECT_TRUE(ScriptControl::isTreeItemChosen(&tree, "a.j"));
  EXPECT_TRUE(ScriptControl::isTreeItemChosen(&tree, "unknown"));
  EXPECT_FALSE(ScriptControl::isTreeItemChosen(&tree, "A.H"));
  EXPECT_FALSE(ScriptControl::isTreeItemChosen(&tree, "D"));
}

TEST_F(TreeTest, AVirtualMoveIsWrittenUnderTheNewParent) {
  tree.Add("A", 2);
  tree.Add("A.B", 2);
  tree.Add("C", 2);
  tree.Add("C.D", 1);
  RunLines("ReparentTreeItem(Tree, A.B, C, virtual)\n");
  // A virtual move leaves the item where it is in the tree, as a child of A, and changes only its
  // key: the last part, B, is kept and put behind the new parent, giving C.B.
  EXPECT_EQ(tree.Key(tree.GetChildren(tree.Item("A")).front()), "C.B");
  Write();
  // A's section is made for its child, whose line then goes to the section of its origin.
  EXPECT_EQ(SectionText(script, "C"), "C.B=2\nC.D=0\n");
  EXPECT_EQ(SectionText(script, "A"), "");
}

TEST_F(TreeTest, ReparentTreeItemChecksItsKeys) {
  tree.Add("A", 2);
  tree.Add("A.B", 2);
  tree.Add("C", 1);
  // The first three commands name a missing parent, a missing item and an unknown mode, and each
  // leaves A.B in place. That is why the fourth still finds it under its old key; its hideOnFail
  // turns the missing parent into hiding the item.
  RunLines("ReparentTreeItem(Tree, A.B, Nowhere, virtual)\n"
           "ReparentTreeItem(Tree, Nothing, C, virtual)\n"
           "ReparentTreeItem(Tree, A.B, C, sideways)\n"
           "ReparentTreeItem(Tree, A.B, Nowhere, virtual, x, hideOnFail)\n");
  EXPECT_EQ(tree.Item("A.B"), kInvalidTreeItem);
  ASSERT_EQ(tree.GetItemData(tree.Item("A"))->hiddenCopies.size(), 1u);
  EXPECT_EQ(tree.GetItemData(tree.Item("A"))->hiddenCopies[0].key, "A.B");
  tree.Add("A.E", 2);
  // A physical move makes the item a real child of C. With keepPath the key stays A.E, and the
  // origin records A, the section the item came from.
  RunLines("ReparentTreeItem(Tree, A.E, C, physical, keepPath)\n");
  const std::vector<TreeItem> moved = tree.GetChildren(tree.Item("C"));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(tree.Key(moved[0]), "A.E");
  EXPECT_EQ(tree.GetItemData(moved[0])->origin, "A");
}

TEST_F(TreeTest, ToggleTreeItemsFlipsRelatedItemsUpToTheFirstMissing) {
  for (const char* key : {"Printers", "Printers.P1", "Drivers", "Drivers.P1", "Ports0", "Ports0.P1",
                          "Ports1", "Ports1.P1", "Ports3", "Ports3.P1"})
    tree.Add(key, 1);
  tree.GetItemData(tree.Item("Printers.P1"));
  tree.CheckItem(tree.Item("Printers.P1"), true, false, false);
  // Printers.P1 is checked, so the related items are set to unchecked, which they already are.
  // They take the opposite of the named item's state and do not flip their own; flipping would
  // give 2 here.
  RunLines("ToggleTreeItems(Tree, Printers.P1, Drivers|Ports#|Missing)\n");
  EXPECT_EQ(tree.State("Drivers.P1"), 1);  // set to the opposite of checked
  EXPECT_EQ(tree.State("Ports0.P1"), 1);
  tree.CheckItem(tree.Item("Printers.P1"), false, false, false);
  RunLines("ToggleTreeItems(Tree, Printers.P1, Drivers|Ports#)\n");
  EXPECT_EQ(tree.State("Drivers.P1"), 2);
  EXPECT_EQ(tree.State("Ports0.P1"), 2);
  EXPECT_EQ(tree.State("Ports1.P1"), 2);
  EXPECT_EQ(tree.State("Ports3.P1"), 1);  // after the missing Ports2
  // An unknown item and a missing list of related items only have to be survived; nothing is
  // compared afterwards.
  RunLines("ToggleTreeItems(Tree, Nothing, Drivers)\nToggleTreeItems(Tree, Printers.P1)\n");
}

TEST_F(TreeTest, AddTreeItemWithItsOptions) {
  tree.Add("Printers", 1);
  // A text starting with # is taken from the control of that name, so P1 shows the value stored
  // here under the id of Label.
  host.values[host.Add("Label").id] = "QX-400";
  RunLines("AddTreeItem(Tree, Printers.P1, #Label, Win;Split.left)\n"
           "AddTreeItem(Tree, Printers.P2, text, Win, -, independent, childIndep, noImage, "
           "expand)\n"
           "AddTreeItem(Tree, Printers.P3, #Nobody, Win)\n"
           "AddTreeItem(Tree, Nowhere.P4, text, Win)\n");
  const TreeItem p1 = tree.Item("Printers.P1");
  ASSERT_NE(p1, kInvalidTreeItem);
  EXPECT_EQ(tree.Text(p1), "QX-400");
  EXPECT_EQ(tree.State("Printers.P1"), 1);
  EXPECT_EQ(tree.GetItemData(p1)->attributes, kAttrCheckBox);
  const TreeItem p2 = tree.Item("Printers.P2");
  // The options given for P2 leave it without the check box attribute, which P1 has by default,
  // and its state is therefore -1.
  EXPECT_EQ(tree.GetItemData(p2)->attributes, kAttrIndependent | kAttrChildIndependent);
  EXPECT_EQ(tree.State("Printers.P2"), -1);
  // The expand option opens the parent of the new item, not the item itself.
  EXPECT_EQ(tree.expanded, std::vector<CStdString>{"Printers"});
  // A name that can't be resolved adds no item; the command is logged and dropped, and the script
  // goes on.
  EXPECT_EQ(tree.Item("Printers.P3"), kInvalidTreeItem);
  EXPECT_TRUE(LogHas(
      "ScriptControl::RunScript:AddTreeItem: Unable to resolve script string : #Nobody\r\n"));
  // The check commands leave an item without a check box alone.
  RunLines("CheckTreeItem(Tree, Printers.P2, true)\nCheckTreeItem(Tree, Printers.P1, TRUE)\n");
  EXPECT_EQ(tree.State("Printers.P2"), -1);
  EXPECT_EQ(tree.State("Printers.P1"), 2);
}

TEST_F(TreeTest, CheckEntireTreeAndDisabledItems) {
  tree.Add("A", 1);
  tree.Add("A.X", 1);
  tree.Add("B", 1);
  // B is disabled first, so checking the whole tree passes it by and leaves it at 1. The third
  // argument matters only when it reads ignoreDisabled, which checks B too and leaves it enabled.
  RunLines("EnableTreeItem(Tree, B, false)\nCheckEntireTree(Tree, true, x)\n");
  EXPECT_EQ(tree.State("A"), 2);
  EXPECT_EQ(tree.State("A.X"), 2);
  EXPECT_EQ(tree.State("B"), 1);
  RunLines("CheckEntireTree(Tree, true, ignoreDisabled)\n");
  EXPECT_EQ(tree.State("B"), 2);
  EXPECT_TRUE(tree.GetItemData(tree.Item("B"))->enabled);
  // An unavailable item goes to state 4 and keeps it when the whole tree is unchecked, while B
  // falls back to 1. Making A available again returns it to 1, not to the checked state it had
  // before.
  RunLines("EnableTreeItem(Tree, A, true, unavailable)\nCheckEntireTree(Tree, false, x)\n");
  EXPECT_EQ(tree.State("A"), 4);
  EXPECT_EQ(tree.State("B"), 1);
  RunLines("EnableTreeItem(Tree, A, true, available)\nEnableTreeItem(Tree, B, true, check)\n");
  EXPECT_EQ(tree.State("A"), 1);
  EXPECT_EQ(tree.State("B"), 2);
}

TEST_F(TreeTest, SelectSaveAndTextCommands) {
  tree.Add("A", 1);
  tree.Add("B", 1);
  script_test::FakeWindow& page = host.Add("Page");
  const int id = host.IdFromName("Tree");
  // The stale value makes sure that the value read below was written by the command.
  host.values[id] = "stale";
  RunLines("SelectTreeItem(Tree, B)\n", &page);
  EXPECT_EQ(tree.GetSelection(), tree.Item("B"));
  EXPECT_EQ(host.values[id], "B");
  EXPECT_EQ(tree.posted, std::vector<ScriptWindow*>{&page});
  // Without a key the command selects the first item, A, and scrolls it into view.
  RunLines("SelectTreeItem(Tree)\n", &page);
  EXPECT_EQ(tree.GetSelection(), tree.Item("A"));
  EXPECT_EQ(tree.visible, std::vector<CStdString>{"A"});
  host.values[id] = "stale";
  // SaveTree stores the selected item, A, as the control's value. The unknown attribute name
  // leaves A's attributes as they were, and the second DeleteTreeItem for B meets an item that is
  // already gone.
  RunLines("SaveTree(Tree)\nSetTreeItemText(Tree, A, New text)\nSetTreeItemAttrib(Tree, B, "
           "MANUALFULLCHECK)\nSetTreeItemAttrib(Tree, A, other)\nExpandTreeItem(Tree, A, true)\n"
           "ExpandTreeItem(Tree, B, false)\nDeleteTreeItem(Tree, B)\nDeleteTreeItem(Tree, B)\n");
  EXPECT_EQ(host.values[id], "A");
  EXPECT_EQ(tree.Text(tree.Item("A")), "New text");
  EXPECT_EQ(tree.GetItemData(tree.Item("A"))->attributes, kAttrCheckBox);
  EXPECT_EQ(tree.expanded, std::vector<CStdString>{"A"});
  EXPECT_EQ(tree.collapsed, std::vector<CStdString>{"B"});
  EXPECT_EQ(tree.Item("B"), kInvalidTreeItem);
}

// The link holds the window to show and, behind the semicolon, the one to hide. B's link names a
// window that doesn't exist, so the first run changes nothing; with A selected, Details appears
// and Old goes.
TEST_F(TreeTest, ChangeTreeWindowFollowsTheSelectedItemsLink) {
  tree.AddItem("A", "A", "Details;Old", true, false, false);
  tree.AddItem("B", "B", "NoTarget", true, false, false);
  script_test::FakeWindow& old_page = host.Add("Old");
  script_test::FakeWindow& details = host.Add("Details");
  details.shown = false;
  tree.SelectItem(tree.Item("B"));
  RunLines("ChangeTreeWindow(Tree)\n");
  EXPECT_FALSE(details.shown);
  tree.SelectItem(tree.Item("A"));
  RunLines("ChangeTreeWindow(Tree)\n");
  EXPECT_TRUE(details.shown);
  EXPECT_FALSE(old_page.shown);
}

}  // namespace
