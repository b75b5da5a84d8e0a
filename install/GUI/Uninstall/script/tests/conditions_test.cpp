// The conditions about the GUI: comparisons, control values and sizes, variables, trees,
// windows, the reboot indication and the user's answer.
#include "script/script_block.h"

#include "script_fixture.h"

namespace {

using script_test::ScriptFixture;

// Runs condition strings through a script block and checks the truth value they give, next to
// direct checks of the static comparison helpers. The fixture fills the fake host with a ten-row
// list, a text control and a small check-box tree; a test then changes host or application state
// and calls Eval. Every Eval asks for a block of its own, so whatever lasts from one condition to
// the next lives in the host and the application.
class ConditionsTest : public ScriptFixture {
 protected:
  ConditionsTest() {
    host.AddList("List", {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"});
    FakeWindowValue("Name", "  ABC ");
    tree_ = &host.AddTree("Tree", "Root");
    tree_->Add("Printers", 2);
    tree_->Add("Printers.Model 1", 2);
    tree_->Add("Printers.Model 1.Driver", 1);
    tree_->Add("Drivers", 1);
  }
  // Call this once per name: it registers a new window each time, while lookups by name return the
  // first match, so a second value for the same name would land under an id that no name lookup
  // returns.
  void FakeWindowValue(const CStdString& name, const CStdString& value) {
    script_test::FakeWindow& window = host.Add(name);
    host.values[window.id] = value;
  }
  // Only the tree's stored value changes; its own selection stays unset. The tree conditions below
  // therefore follow the value, not GetSelection.
  void Select(const CStdString& key) { host.values[host.IdFromName("Tree")] = key; }
  bool Eval(const CStdString& condition) {
    std::unique_ptr<ScriptBlock> block(ScriptControl::createBlock(nullptr));
    return block->evalCondition(condition);
  }
  script_test::FakeTree* tree_;
};

TEST_F(ConditionsTest, CompareText) {
  // eq, ne, lt and gt ignore case, and eq also ignores outer blanks; includes and begins are
  // case-sensitive. The order is textual, so 10 is less than 9 because '1' sorts before '9'. An
  // unknown operator such as like is false even for equal texts.
  struct {
    const char *value, *operand, *op;
    bool result;
  } cases[] = {
      {"ABC", "B", "includes", true},     {"ABC", "b", "includes", false},
      {"abab", "ab", "ends", true},       {"ab", "abc", "ends", false},
      {"  ABC ", "abc", "eq", true},      {"ABC", "abd", "ne", true},
      {"ABC", "abc", "ne", false},        {" \t", "empty", "eq", true},
      {"", "EMPTY", "EQ", true},          {"abc", "", "includes", true},
      {"abc", "", "begins", true},        {"abc", "", "ends", true},
      {"abc", "ab", "begins", true},      {"Abc", "ab", "begins", false},
      {"10", "9", "lt", true},            {"b", "A", "gt", true},
      {"a", "B", "lt", true},             {"abc", "abc", "like", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScriptBlock::compareText(c.value, c.operand, c.op), c.result)
        << c.value << " " << c.op << " " << c.operand;
}

TEST_F(ConditionsTest, CompareNumber) {
  EXPECT_TRUE(ScriptBlock::compareNumber(3, "EQ", 3));
  EXPECT_TRUE(ScriptBlock::compareNumber(3, "ne", 4));
  EXPECT_TRUE(ScriptBlock::compareNumber(-1, "lt", 0));
  EXPECT_TRUE(ScriptBlock::compareNumber(10, "gt", 9));
  // ge is not among the operators, so the result is false although 10 is greater than 9.
  EXPECT_FALSE(ScriptBlock::compareNumber(10, "ge", 9));
}

TEST_F(ConditionsTest, TheGuiConditions) {
  Select("Printers.Model 1");
  app.variables["Set"] = "yes";
  // The list has ten rows, which separates the two size checks: CheckSize compares as text, where
  // 10 is less than 9, and CheckLength as numbers, where it is not.
  struct {
    const char* condition;
    bool result;
  } cases[] = {
      {"true()", true},
      {"TRUE(anything, at, all)", true},
      {"CheckValue(Name, eq, abc)", true},
      {"checkvalue(Name, eq, abc)", true},
      {"CheckValue(Name, includes, b)", false},
      {"CheckValue(#Name, includes, B)", true},
      {"CheckValue(Name, eq)", false},
      {"CheckValue(r3, in, List)", false},  // the subject is a control name
      // An unresolved reference stays as written.
      {"CheckValue(#Missing, eq, #missing)", true},
      {"CheckSize(List, lt, 9)", true},
      {"CheckLength(List, lt, 9)", false},
      {"CheckLength(List, eq, 10)", true},
      {"CheckLength(List, gt, x)", true},
      {"CheckSize(Unknown, eq, 0)", true},
      {"CheckVariable(Set, eq, YES)", true},
      {"CheckVariable(Set, eq, !Set)", true},
      {"FindSubstring(Hello World, LO W)", true},
      {"FindSubstring(Hello, !Unset)", true},
      {"FindSubstring(Hello, )", false},  // a final empty argument is dropped
      {"FindSubstring(Hello, x)", false},
      {"IsTreeItemSelected(Tree, Printers.Model#)", true},
      {"IsTreeItemSelected(Tree, printers.model 1)", true},
      {"IsTreeItemSelected(Tree, Printers)", false},
      {"IsTreeItemSelected(Tree, Printers, all)", true},
      {"IsTreeItemSelected(List, Printers.Model 1)", false},
      {"IsTreeItemChecked(Tree)", true},
      {"IsTreeItemChecked(Tree, Drivers)", false},
      {"IsTreeItemChecked(Tree, Nothing)", false},
      {"IsTreeItemFullChecked(Tree, Printers)", true},
      {"DoesTreeNodeExists(Tree, Printers.Model 1.Driver)", true},
      {"DoesTreeNodeExists(Tree, Printers.Model 2)", false},
      {"TreeNotChecked(Tree)", false},
      {"TreeNotChecked(List)", false},
      {"IsRebootSet()", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
  // The selection is now two levels below Printers: with "all" a selection deeper down counts,
  // without it only the item itself.
  Select("Printers.Model 1.Driver");
  EXPECT_TRUE(Eval("IsTreeItemSelected(Tree, Printers, all)"));
  EXPECT_FALSE(Eval("IsTreeItemSelected(Tree, Printers)"));
  app.reboot = 1;
  EXPECT_TRUE(Eval("IsRebootSet()"));
}

TEST_F(ConditionsTest, CheckValueInAList) {
  FakeWindowValue("Printer", "R3");
  EXPECT_TRUE(Eval("CheckValue(Printer, in, List)"));
  EXPECT_FALSE(Eval("CheckValue(Printer, notin, List)"));
  // Rows must match whole: r33 begins with r3 but is no row, so notin holds.
  FakeWindowValue("Other", "r33");
  EXPECT_TRUE(Eval("CheckValue(Other, NotIn, List)"));
  // No list control of that name: both are false.
  EXPECT_FALSE(Eval("CheckValue(Printer, in, Printers)"));
  EXPECT_FALSE(Eval("CheckValue(Printer, notin, Printers)"));
}

TEST_F(ConditionsTest, CheckVariableCreatesAMissingVariable) {
  // The operand empty matches a blank value, so a variable nobody set compares equal. The check
  // leaves an entry behind, found here by its lower-case name.
  EXPECT_TRUE(Eval("CheckVariable(NotSetYet, eq, empty)"));
  EXPECT_EQ(app.variables.count("notsetyet"), 1u);
}

TEST_F(ConditionsTest, MalformedConditionsAreFalseWithTheirLines) {
  EXPECT_FALSE(Eval("true"));
  EXPECT_TRUE(LogHas("ScriptBlock::evalCondition: parseAction failed for : true\r\n"));
  EXPECT_FALSE(Eval("(x)"));
  EXPECT_TRUE(LogHas("ScriptBlock::evalCondition: parseAction failed for : (x)\r\n"));
  EXPECT_FALSE(Eval("NoSuch(a)"));
  EXPECT_TRUE(LogHas("ScriptBlock::evalCondition: Action name is invalid: NoSuch\r\n"));
  // A wrong count is false without a line.
  EXPECT_FALSE(Eval("CheckVariable(a, eq)"));
  EXPECT_FALSE(LogHas("CheckVariable"));
}

TEST_F(ConditionsTest, IsWindowActive) {
  script_test::FakeWindow& frame = host.Add("Frame");
  script_test::FakeWindow& page = host.Add("Page");
  page.parent = &frame;
  script_test::FakeWindow& split = host.Add("Split");
  split.splitter = std::make_unique<script_test::FakeSplitter>();
  // Only the first pane is filled. Both left and top name it, although the splitter is vertical
  // here, while right meets the empty second pane.
  split.splitter->first = &page;
  EXPECT_TRUE(Eval("IsWindowActive(Page, Frame)"));
  EXPECT_TRUE(Eval("IsWindowActive(Page, Split.left)"));
  EXPECT_TRUE(Eval("IsWindowActive(Page, Split.TOP)"));
  EXPECT_FALSE(Eval("IsWindowActive(Page, Split.right)"));
  EXPECT_FALSE(Eval("IsWindowActive(Page, Split.middle)"));
  EXPECT_FALSE(Eval("IsWindowActive(Page, Frame.left)"));
  // Page itself is still marked shown; hiding the window that holds it is enough.
  frame.shown = false;
  EXPECT_FALSE(Eval("IsWindowActive(Page, Frame)"));
  split.shown = false;
  EXPECT_FALSE(Eval("IsWindowActive(Page, Split.left)"));
}

TEST_F(ConditionsTest, PromptMessageAsksWithItsButtons) {
  struct {
    const char* condition;
    int answer;
    long style;
    bool result;
  } cases[] = {
      {"PromptMessage(m, t)", kAnswerYes, kDialogYesNo, true},
      {"PromptMessage(m, t)", kAnswerNo, kDialogYesNo, false},
      {"PromptMessage(m, t, yesno)", kAnswerYes,
       kDialogYesNo | kDialogNoDefault | kDialogIconQuestion, true},
      {"PromptMessage(m, t, OkCancel)", kAnswerOk, kDialogOk | kDialogCancel | kDialogCentre,
       true},
      {"PromptMessage(m, t, OkCancel)", kAnswerCancel, kDialogOk | kDialogCancel | kDialogCentre,
       false},
      {"PromptMessage(m, t, Other)", kAnswerYes, kDialogYesNo, true},
  };
  for (const auto& c : cases) {
    host.dialogs.clear();
    host.answer = c.answer;
    EXPECT_EQ(Eval(c.condition), c.result) << c.condition;
    // Ends the test if no dialog was recorded, since the next lines index the first entry; the
    // clear above makes the count apply to this case alone.
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].style, c.style) << c.condition;
    EXPECT_EQ(host.dialogs[0].parent, nullptr);
  }
}

}  // namespace
