// The built-in commands: exit, message boxes, control values, lists, combo boxes and grids,
// windows, the window stack and popups.
#include "engine/foundation/restart_handling.h"
#include "script_fixture.h"

namespace {

using script_test::FakeWindow;
using script_test::ScriptFixture;

// Each test writes a few statements, runs them and checks what the fake host, application and
// windows recorded. Records pile up over several runs in one test, so some tests clear them
// between runs.
class CommandsTest : public ScriptFixture {
 protected:
  // Runs the statements as the section S.
  bool RunLines(const std::string& lines, ScriptWindow* window = nullptr) {
    // A script that does not load fails here, so it cannot pass for a command that did nothing.
    EXPECT_TRUE(Load("[S]\n" + lines));
    return Run("S", window);
  }
};

TEST_F(CommandsTest, ExitAppSetsOrClearsTheRestart) {
  struct {
    const char* line;
    bool reboot;
    bool prompt;
  } cases[] = {
      {"ExitApp(prompt)", false, true},
      {"ExitApp(x, reboot)", true, false},
      {"ExitApp(PROMPT, Reboot)", true, true},
      {"ExitApp(prompt, later)", false, true},
  };
  for (const auto& c : cases) {
    // The flag starts as the opposite of the expected value, so a command that leaves it alone
    // fails in every case.
    rebootRequired = !c.reboot;
    app.exits.clear();
    EXPECT_TRUE(RunLines(std::string(c.line) + "\nAfter()\n"));
    EXPECT_EQ(rebootRequired, c.reboot) << c.line;
    EXPECT_EQ(app.exits, std::vector<bool>{c.prompt}) << c.line;
    EXPECT_EQ(extension.offered.back(), "After");  // the run goes on
  }
  // With no parameters or with three, the command must neither ask to exit nor clear a restart
  // that is already set.
  rebootRequired = true;
  app.exits.clear();
  EXPECT_TRUE(RunLines("ExitApp()\nExitApp(a, b, c)\n"));
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(app.exits.empty());
}

// The third parameter picks the style, without regard to case for "info", and an unknown word
// gives the plain OK style.
TEST_F(CommandsTest, ShowMessageStyles) {
  struct {
    const char* line;
    long style;
  } cases[] = {
      {"ShowMessage(m, t, Cancel)", kDialogCancel},
      {"ShowMessage(m, t, Error)", kDialogIconExclamation},
      {"ShowMessage(m, t, info)", kDialogOk},
      {"ShowMessage(#Edit, t, x)", kDialogOk},
  };
  // Only the last case uses "#Edit", so it also proves that the message is taken from the
  // control's value.
  host.values[host.Add("Edit").id] = "from the edit box";
  for (const auto& c : cases) {
    host.dialogs.clear();
    RunLines(std::string(c.line) + "\n");
    ASSERT_EQ(host.dialogs.size(), 1u) << c.line;
    EXPECT_EQ(host.dialogs[0].style, c.style) << c.line;
    EXPECT_EQ(host.dialogs[0].parent, nullptr);
  }
  // The list is cleared at the start of each turn, so this reads the dialog of the last case.
  EXPECT_EQ(host.dialogs[0].message, "from the edit box");
  host.dialogs.clear();
  // Two parameters are too few: no dialog appears and the log names the command.
  RunLines("ShowMessage(a, b)\n");
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:ShowMessage: Invalid parameters.\r\n"));
}

TEST_F(CommandsTest, SetValueResolvesItsValue) {
  host.values[host.Add("Source").id] = "copied";
  RunLines(
      "SetValue(Edit1)\nSetValue(Edit1, a, b)\nSetValue(Edit1, #Source)\n"
      "SetValue(Edit1, #Nobody)\nSetValue()\n");
  // Five commands give three calls. One parameter sets an empty value, a surplus third one is
  // dropped, and "#Source" is replaced by that control's value. "#Nobody" and the empty list reach
  // only the log.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"SetControlValue Edit1=", "SetControlValue Edit1=a",
                                      "SetControlValue Edit1=copied"}));
  EXPECT_TRUE(
      LogHas("ScriptControl::RunScript:SetValue: Unable to resolve script string : #Nobody\r\n"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:SetValue: Invalid parameters.\r\n"));
}

TEST_F(CommandsTest, NamedControlCommands) {
  RunLines(
      "SetMaxSize(Edit, 12)\nClearControl(List)\nClearControl()\nRemoveData(List, row)\n"
      "RemoveData(List, #Gone)\nRemoveData(List)\nAddValue(Combo, a b|c, softRefresh, "
      "trimSpace)\nAddValue(Combo, a b|c, softRefresh)\nAddValue(Combo, x, SOFTREFRESH, "
      "keep)\nAddValue(Combo)\n");
  // The unresolved "#Gone" makes no call. "trimSpace" takes the blank out of "a b|c" and gives
  // "ab|c". The refresh is soft when "softRefresh" ends the list, and full in both lines that have
  // a fourth parameter.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"SetEditMaxLength Edit=12", "Clear List",
                                      "Remove List=row soft", "AddValue Combo=ab|c full",
                                      "AddValue Combo=a b|c soft", "AddValue Combo=x full"}));
  // Each of these commands was run once with too few parameters above.
  for (const char* line : {"ClearControl", "RemoveData", "AddValue"})
    EXPECT_TRUE(
        LogHas(std::string("ScriptControl::RunScript:") + line + ": Invalid parameters.\r\n"))
        << line;
}

TEST_F(CommandsTest, UpdateListValueFillsCellsRowByRow) {
  script_test::FakeListBox& list = host.AddList("List", {"a|b|c", "d|e|f", "g|h|i"}, 3);
  list.selected = 2;
  // The star stands for all rows, so "x|y" goes down column 1 from the top: "b" becomes "x" and
  // "e" becomes "y". The third row has no value left for it and keeps "h".
  RunLines("UpdateListValue(List, *, 1, x|y)\n");
  EXPECT_EQ(list.data.rows, (std::vector<CStdString>{"a|x|c", "d|y|f", "g|h|i"}));
  EXPECT_EQ(list.refreshes, std::vector<std::string>{"soft,0"});
  // The update must not move the user's selection.
  EXPECT_EQ(list.selected, 2);
  // With the star in the column place the values run along row 1 from its first cell, so "d|y"
  // becomes "p|q" and "f" stays.
  RunLines("UpdateListValue(List, 1, *, p|q)\n");
  EXPECT_EQ(list.data.rows, (std::vector<CStdString>{"a|x|c", "p|q|f", "g|h|i"}));
}

// Indexes count from 0, so in two rows of two cells an index of 2 or -1 is refused, as are two
// stars, an empty value and an unknown list. The 5 passed to AddList does not widen the range.
TEST_F(CommandsTest, UpdateListValueChecksEveryIndex) {
  script_test::FakeListBox& list = host.AddList("List", {"a|b", "c|d"}, 5);
  const std::vector<CStdString> before = list.data.rows;
  for (const char* line : {"UpdateListValue(List, *, 2, x)", "UpdateListValue(List, *, -1, x)",
                           "UpdateListValue(List, 2, 0, x)", "UpdateListValue(List, -1, 0, x)",
                           "UpdateListValue(List, *, *, x)", "UpdateListValue(List, 0, 0, )",
                           "UpdateListValue(Nothing, 0, 0, x)"}) {
    RunLines(std::string(line) + "\n");
    EXPECT_EQ(list.data.rows, before) << line;
  }
  // A refused update must not refresh the list either.
  EXPECT_TRUE(list.refreshes.empty());
  // Two stars on a list without rows must also pass without harm. The message checked below comes
  // from the second statement, which lacks the value.
  host.AddList("Empty", {}, 2);
  RunLines("UpdateListValue(Empty, *, *, x)\nUpdateListValue(List, 0, 0)\n");
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:UpdateListValue: Invalid parameters.\r\n"));
}

TEST_F(CommandsTest, BoxParametersAndGrids) {
  FakeWindow& combo = host.Add("Combo");
  combo.combo = std::make_unique<script_test::FakeComboBox>();
  script_test::FakeListBox& list = host.AddList("List", {});
  FakeWindow& grid = host.Add("Grid");
  grid.grid = std::make_unique<script_test::FakeGrid>();
  host.values[host.Add("Model").id] = "QX-400";
  // Parameters are split at the bar and resolved piece by piece, so "a|#Model" gives "a" and
  // "QX-400".
  RunLines(
      "SetBoxParameters(Combo, a|#Model, refresh)\nSetBoxParameters(List, p, softRefresh)\n"
      "SetBoxParameters(List, q, none)\nRefreshGrid(Grid)\nRefreshGrid(Grid, langmismatch)\n"
      "RefreshGrid(Grid, other)\n");
  EXPECT_EQ(combo.combo->data.parameters, (std::vector<CStdString>{"a", "QX-400"}));
  EXPECT_EQ(combo.combo->refreshes, 1);
  // The second call replaces "p" instead of adding to it. With "none" there is no refresh, so the
  // single soft refresh belongs to the first call.
  EXPECT_EQ(list.data.parameters, std::vector<CStdString>{"q"});
  EXPECT_EQ(list.refreshes, std::vector<std::string>{"soft,1"});
  // Three commands give only two refills and two redraws.
  EXPECT_EQ(grid.grid->refills, 2);
  EXPECT_EQ(grid.grid->redraws, 2);
  // With the fake's language flag off, the plain command must not redraw the grid, so the count
  // stays at 2.
  grid.grid->language = false;
  RunLines("RefreshGrid(Grid)\n");
  EXPECT_EQ(grid.grid->redraws, 2);
}

TEST_F(CommandsTest, WindowCommands) {
  FakeWindow& page = host.Add("Page");
  FakeWindow& top = host.Add("Top");
  app.top = &top;
  FakeWindow& child = host.Add("Child");
  // Marked as a child window so that ResizeWindow sets its virtual size; the width of 0 checked
  // below shows that its real size is untouched.
  child.child_window = true;
  FakeWindow& menu = host.Add("Menu");
  menu.menu = std::make_unique<script_test::FakeMenu>();
  // The page is passed as the running window and so becomes the parent of the popup. Wrong names
  // and counts are mixed in to show that they do not stop the statements after them.
  RunLines(
      "EnableWindow(Page, false)\nShowWindow(Page, TRUE)\nHideMainFrame()\n"
      "MoveWindow(Page, 10, 20)\nResizeWindow(Page, 300, 200)\nResizeWindow(Child, 50, 60)\n"
      "SetFocus(Page)\nShowMenu(Menu)\nShowMenu(Page)\nEnableWindow(Gone, true)\n"
      "ShowWindow(Gone, true)\nSetFocus(Gone)\nShowWindow(Page)\nPopupWindow(Dialog)\n"
      "PopupWindow()\n",
      &page);
  EXPECT_FALSE(page.enabled);
  EXPECT_TRUE(page.shown);
  EXPECT_FALSE(top.shown);
  EXPECT_EQ(std::make_pair(page.x, page.y), std::make_pair(10, 20));
  EXPECT_EQ(std::make_pair(page.width, page.height), std::make_pair(300, 200));
  EXPECT_EQ(std::make_pair(child.virtual_width, child.virtual_height), std::make_pair(50, 60));
  EXPECT_EQ(child.width, 0);
  EXPECT_EQ(page.focused, 1);
  EXPECT_EQ(menu.menu->shown, 1);
  EXPECT_EQ(app.popups, std::vector<CStdString>{"Dialog"});
  EXPECT_EQ(app.popup_parents, std::vector<ScriptWindow*>{&page});
  // "Page" exists but is not a menu and gets the same kind of message as a missing window.
  // SetFocus speaks of a control where the others speak of a window.
  for (const char* line : {"ScriptControl::RunScript:ShowMenu: Window is invalid : Page",
                           "ScriptControl::RunScript:EnableWindow: Window is invalid : Gone",
                           "ScriptControl::RunScript:ShowWindow: Window is invalid : Gone",
                           "ScriptControl::RunScript:SetFocus: Control is invalid : Gone",
                           "ScriptControl::RunScript:ShowWindow: Invalid parameters.",
                           "ScriptControl::RunScript:PopupWindow: Invalid parameters."})
    EXPECT_TRUE(LogHas(std::string(line) + "\r\n")) << line;
  RunLines("ShowMainFrame()\n");
  EXPECT_TRUE(top.shown);
}

// A full round trip: the captured change hides "First" and stores it with its pane, and GoBack
// uses that entry to put it back.
TEST_F(CommandsTest, ChangeWindowIntoAPaneAndBack) {
  FakeWindow& split = host.Add("Split");
  split.splitter = std::make_unique<script_test::FakeSplitter>();
  FakeWindow& first = host.Add("First");
  FakeWindow& w = host.Add("W");
  // Starts hidden, so the check for shown proves that the change made it visible.
  w.shown = false;
  split.splitter->first = &first;
  split.splitter->second = &host.Add("Other");
  RunLines("ChangeWindow(W, Split.left, capture)\n");
  EXPECT_EQ(split.splitter->first, &w);
  EXPECT_TRUE(w.shown);
  EXPECT_FALSE(first.shown);
  EXPECT_EQ(w.parent, &split);
  EXPECT_EQ(app.stack, std::vector<CStdString>{"First,Split.left"});
  RunLines("GoBack()\n");
  EXPECT_EQ(split.splitter->first, &first);
  EXPECT_TRUE(first.shown);
  EXPECT_FALSE(w.shown);
  // Going back uses up the entry and does not record "W" in turn, so a second GoBack cannot swing
  // forward again.
  EXPECT_TRUE(app.stack.empty());
  RunLines("GoBack()\n");  // an empty stack does nothing
  EXPECT_EQ(split.splitter->first, &first);
}

// Starts with a splitter that holds nothing. "Left" becomes its only pane, then "Right" forces the
// split.
TEST_F(CommandsTest, ChangeWindowIntoAnEmptyPaneRecordsNothing) {
  FakeWindow& split = host.Add("Split");
  split.splitter = std::make_unique<script_test::FakeSplitter>();
  split.splitter->sash = 120;
  FakeWindow& left = host.Add("Left");
  // "Right" is not registered with the host, so it can only come from the application's template.
  app.templates = {"Right"};
  RunLines("ChangeWindow(Left, Split.top, capture)\nChangeWindow(Right, Split.bottom, capture)\n");
  EXPECT_EQ(split.splitter->first, &left);
  ASSERT_NE(split.splitter->second, nullptr);
  EXPECT_EQ(host.NameFromId(split.splitter->second->GetId()), "Right");
  // The sash must survive both the first filling and the split.
  EXPECT_EQ(split.splitter->sash, 120);
  // Neither pane had an occupant, so capture had nothing to store.
  EXPECT_TRUE(app.stack.empty());
  // An unknown side such as "middle" is dropped, while the call with one parameter is the one that
  // logs invalid parameters.
  RunLines("ChangeWindow(Left, Split.middle)\nChangeWindow(Left)\n");
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:ChangeWindow: Invalid parameters.\r\n"));
}

TEST_F(CommandsTest, ChangeWindowInPlaceOfAnother) {
  FakeWindow& frame = host.Add("Frame");
  FakeWindow& old_page = host.Add("Old");
  old_page.parent = &frame;
  old_page.width = 400;
  old_page.height = 300;
  FakeWindow& page = host.Add("New");
  page.shown = false;
  RunLines("ChangeWindow(New, Old, capture)\n");
  EXPECT_FALSE(old_page.shown);
  EXPECT_TRUE(page.shown);
  EXPECT_EQ(page.parent, &frame);
  // The new page gets the old one's size as its client size and takes over its parent, so it fills
  // the same place.
  EXPECT_EQ(std::make_pair(page.client_width, page.client_height), std::make_pair(400, 300));
  // A change without a pane stores nothing, even with capture.
  EXPECT_TRUE(app.stack.empty());
}

// One entry has no comma and the other has no window name. Both must be taken off the stack, so
// that a bad entry cannot block GoBack for good.
TEST_F(CommandsTest, GoBackWithADamagedEntry) {
  app.stack = {"Only", ",Split.left"};
  RunLines("GoBack()\nGoBack()\n");
  EXPECT_TRUE(app.stack.empty());
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:GoBack: Problem with stored windows.\r\n"));
}

TEST_F(CommandsTest, PrintTestPage) {
  RunLines("PrintTestPage(QX, page text)\n");
  EXPECT_EQ(host.calls, std::vector<std::string>{"Print QX,QX,page text"});
  // Cancelling is the user's choice and not an error, so nothing is logged. It is tested before
  // the printer error because the log keeps earlier messages.
  host.print_outcome = PrintOutcome::kCancelled;
  RunLines("PrintTestPage(QX, page text)\n");
  EXPECT_FALSE(LogHas("Printer not setup properly"));
  host.print_outcome = PrintOutcome::kPrinterError;
  RunLines("PrintTestPage(QX, page text)\n");
  EXPECT_TRUE(
      LogHas("ScriptControl::RunScript:PrintImageTestPage: Printer not setup properly\r\n"));
}

TEST_F(CommandsTest, UnknownNamesAreLoggedAndTheRunGoesOn) {
  // A blank before "(" stays on a name without parameters; with parameters the cut at the
  // comma takes it off.
  EXPECT_TRUE(RunLines("ShowMessage ()\nShowMessage (a)\nNoSuchCommand(1)\nAfter()\n"));
  // The first line keeps its blank and is unknown under that name; the second is recognised and
  // fails only for its parameter count. The run still reaches After.
  EXPECT_TRUE(LogHas("ScriptControl::RunScript: Action name is invalid: ShowMessage \r\n"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript:ShowMessage: Invalid parameters.\r\n"));
  EXPECT_TRUE(LogHas("ScriptControl::RunScript: Action name is invalid: NoSuchCommand\r\n"));
  EXPECT_EQ(extension.offered.back(), "After");
}

}  // namespace
