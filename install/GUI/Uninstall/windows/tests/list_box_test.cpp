/*
 * Tests the list box and the combo box together with the data object behind them. An entry is one
 * string with its parts split by bars; the list spreads them over its columns, and the combo box
 * shows the first. Changes come by control name or through the script view, and the tests compare
 * what the control shows with what the data holds. A fill may also run on a thread, where
 * HeldBoxData keeps it waiting until Release(). The data is declared before the TestFrame, so it
 * outlives the controls that point to it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/named_controls.h"
#include "list_controls_test_util.h"
#include "windows/combo_box.h"
#include "windows/list_box.h"
#include "windows/script_views.h"

using namespace controls_test;

namespace {

std::vector<std::vector<std::string>> Cells(ListBox* list) {
  std::vector<std::vector<std::string>> rows;
  // The qualified call counts the rows in the toolkit's control itself, not what ListBox's own
  // GetItemCount reports.
  for (int row = 0; row < list->wxListCtrl::GetItemCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < list->GetColumnCount(); ++column)
      cells.push_back(FromWxString(list->GetItemText(row, column)));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<long> Selected(ListBox* list) {
  std::vector<long> rows;
  // GetNextItem searches after the row it is given, so -1 starts at the top; it returns -1 when no
  // selected row is left, which ends the loop.
  for (long row = -1; (row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;)
    rows.push_back(row);
  return rows;
}

ListBox* MakeList(TestFrame& test, BoxData* data, const char* name = "List") {
  return test.Add(name, [data](wxWindow* parent, int id) {
    return new ListBox(parent, id, data, wxPoint(0, 0), wxSize(300, 200));
  });
}

}  // namespace

TEST(ListBoxTest, EntriesFillTheColumnsTheyHaveAndNoMore) {
  DescribeMachine machine;
  struct Case {
    std::vector<ColumnSpec> columns;
    std::vector<CStdString> entries;
    std::vector<std::vector<std::string>> cells;
    int dataCount;
  };
  // With two columns "a|b|c" loses its c, and "a" leaves the second cell empty. Without columns
  // the list makes one untitled column as wide as its client area and shows first parts only;
  // GetDataCount is then 0 although two rows are shown.
  const Case cases[] = {
      {{{"One", 100}, {"Two", -1}}, {"a|b|c", "a"}, {{"a", "b"}, {"a", ""}}, 2},
      {{}, {"a|b|c", "x"}, {{"a"}, {"x"}}, 0},
  };
  for (const Case& c : cases) {
    BoxData data;
    TestFrame test;
    for (const ColumnSpec& column : c.columns) data.AddColumn(column);
    SetEntries(data, c.entries);
    ListBox* list = MakeList(test, &data);
    EXPECT_EQ(Cells(list), c.cells);
    EXPECT_EQ(list->GetDataCount(), c.dataCount);
    // Fatal on failure, because the checks below read columns 0 and 1.
    ASSERT_EQ(list->GetColumnCount(), c.columns.empty() ? 1 : static_cast<int>(c.columns.size()));
    if (c.columns.empty()) {
      wxListItem heading;
      heading.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
      list->GetColumn(0, heading);
      EXPECT_EQ(heading.GetText(), "");
      EXPECT_EQ(heading.GetWidth(), list->GetClientSize().GetWidth());
    } else {
      EXPECT_EQ(list->GetColumnWidth(0), 100);
      EXPECT_EQ(list->GetColumnWidth(1), 80);  // a width not given
    }
  }
}

TEST(ListBoxTest, TheFirstRowIsSelectedAndStoredUnlessHighlightIsSkipped) {
  DescribeMachine machine;
  struct Case {
    std::vector<CStdString> entries;
    bool skip;
    std::vector<long> selected;
    CStdString stored;
  };
  // Skipping the highlight counts only when there is a choice: with two rows nothing is selected
  // and the stored value stays, but a single row is selected even so. An empty list leaves the
  // value alone too.
  const Case cases[] = {
      {{"r0", "r1"}, false, {0}, "r0"},
      {{"r0", "r1"}, true, {}, "kept"},
      {{"r0"}, true, {0}, "r0"},
      {{}, false, {}, "kept"},
  };
  for (const Case& c : cases) {
    BoxData data;
    TestFrame test;
    SetEntries(data, c.entries);
    data.SetSkipHighlight(c.skip);
    ListBox* list = test.Add("List", [&](wxWindow* parent, int id) {
      // The id is first known here. Storing a value before the list is built lets the check tell
      // an untouched value from one the fill has overwritten.
      ControlDirectory::Get().SetValue(id, "kept");
      return new ListBox(parent, id, &data, wxPoint(0, 0), wxSize(300, 200));
    });
    const int id = list->GetId();
    EXPECT_EQ(Selected(list), c.selected) << c.entries.size() << " rows, skip " << c.skip;
    EXPECT_EQ(ControlDirectory::Get().GetValue(id), c.stored);
  }
}

TEST(ListBoxTest, AThreadedFillShowsTheWaitingHeadingAndDropsRefreshesUntilItEnds) {
  DescribeMachine machine;
  HeldBoxData data({"x|1", "y|2"});
  TestFrame test;
  ListBox* list = MakeList(test, &data);
  // Until the thread has started, the checks below could run ahead of the fill.
  data.WaitStarted();
  ASSERT_TRUE(list->IsFilling());
  EXPECT_EQ(list->GetColumnCount(), 1);
  wxListItem heading;
  heading.SetMask(wxLIST_MASK_TEXT);
  list->GetColumn(0, heading);
  EXPECT_EQ(heading.GetText(), "Searching");
  EXPECT_EQ(list->GetItemCount(), 0);

  list->RefreshFromData(false, true);  // dropped while the thread runs
  list->RefreshFromData(true, true);
  data.Release();
  // The end of the fill reaches the list as an event, so the loop has to pump events while it
  // waits; waiting alone would never deliver it.
  ASSERT_TRUE(platform::testing::Eventually([&] {
    TestFrame::Pump();
    return !test.panel->Of(kDataFinishedEvent).empty();
  }));
  // One fill in all: the two refreshes were dropped, not put off until the thread ended.
  EXPECT_EQ(data.Fills(), 1);
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::string>>{{"x"}, {"y"}}));
  EXPECT_EQ(list->GetItemCount(), 2);
  const std::vector<SeenEvent> finished = test.panel->Of(kDataFinishedEvent);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].id, list->GetId());  // the thread's own event (id 0) stays with the list
  EXPECT_FALSE(list->IsFilling());
}

TEST(ListBoxTest, AListDestroyedDuringItsFillWaitsAndHearsNothingAfterwards) {
  DescribeMachine machine;
  HeldBoxData data({"late"});
  TestFrame test;
  ListBox* list = MakeList(test, &data);
  data.WaitStarted();
  std::atomic<bool> destroying = false;
  // Deleting the list blocks this thread until the fill ends, and the fill ends only on Release(),
  // so another thread has to call it. The flag holds the release back until the deletion is about
  // to begin.
  std::thread releaser([&] {
    while (!destroying) std::this_thread::yield();
    data.Release();
  });
  destroying = true;
  delete list;  // waits for the fill to end
  // The thread uses locals by reference, so it must end before they do.
  releaser.join();
  EXPECT_EQ(data.Fills(), 1);
  // Delivers whatever is still queued, so that a late finish event would show up in the next
  // check.
  TestFrame::Pump();
  EXPECT_TRUE(test.panel->Of(kDataFinishedEvent).empty());
}

TEST(ListBoxTest, RowIconsToggleWithTheMouseAndSpaceUnlessTheRowIsDisabled) {
  DescribeMachine machine;
  const auto white = [](int, int) { return 0xFFFFFFu; };
  machine.Write(machine.Host("off.bmp"), BitmapFile(12, 16, white));
  // Half black, so the ticked picture differs from the plain white one.
  machine.Write(machine.Host("on.bmp"),
                BitmapFile(12, 16, [](int x, int) { return x < 6 ? 0x000000u : 0xFFFFFFu; }));
  BoxData data;
  TestFrame test;
  data.AddItemImage({"OFF", "C:\\off.bmp"});
  data.AddItemImage({"on", "C:\\on.bmp"});
  data.AddItemImage({"Other", "C:\\missing.bmp"});
  SetEntries(data, {"r0", "r1"});
  ListBox* list = MakeList(test, &data);
  TestFrame::Pump();
  ASSERT_NE(list->GetImageList(wxIMAGE_LIST_SMALL), nullptr);
  EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 4);  // two blank

  // The rows are drawn by a child window of the control, so mouse and key events have to be sent
  // there to have an effect.
  wxWindow* rows = list->GetTargetWindow();
  auto press = [&](wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(rows);
    rows->GetEventHandler()->ProcessEvent(event);
  };
  // A point of the rows' window on the second row's picture.
  wxPoint on_icon(-1, -1);
  // Row height depends on the font, so the point is searched for: down the line x = 3 until the
  // hit test names row 1 and its icon. If none is found, y stays -1 and the assertion below stops
  // the test.
  for (int y = 0; y < rows->GetClientSize().GetHeight() && on_icon.y < 0; ++y) {
    int flags = 0;
    if (list->HitTest(wxPoint(3, y), flags) == 1 && flags == wxLIST_HITTEST_ONITEMICON)
      on_icon = wxPoint(3, y);
  }
  ASSERT_GE(on_icon.y, 0);
  press(wxEVT_LEFT_DOWN, on_icon);
  EXPECT_TRUE(list->IsRowTicked(1));
  // The right button toggles as well, so it undoes the tick the left one has just set.
  press(wxEVT_RIGHT_DOWN, on_icon);
  EXPECT_FALSE(list->IsRowTicked(1));
  press(wxEVT_LEFT_DOWN, on_icon);
  press(wxEVT_LEFT_DCLICK, on_icon);  // a double click toggles twice
  EXPECT_FALSE(list->IsRowTicked(1));

  // Clicks on the second row's picture have not moved the selection from the first row, and the
  // click below the rows must not clear it.
  EXPECT_EQ(Selected(list), std::vector<long>{0});
  press(wxEVT_LEFT_DOWN, wxPoint(5, rows->GetClientSize().GetHeight() - 2));  // below the rows
  EXPECT_EQ(Selected(list), std::vector<long>{0});

  auto space = [&] {
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = WXK_SPACE;
    rows->GetEventHandler()->ProcessEvent(key);
  };
  // Space works on the selected row, which is still row 0.
  space();
  EXPECT_TRUE(list->IsRowTicked(0));
  // The arguments are the row, ticked and enabled. Row 0 becomes unticked and disabled, so the
  // next space must leave it unticked.
  list->SetRowState(0, false, false);
  space();
  EXPECT_FALSE(list->IsRowTicked(0));
  EXPECT_FALSE(list->IsRowEnabled(0));
  // The other way round: ticked but disabled, so a click on the picture must not take the tick
  // away.
  list->SetRowState(1, true, false);
  press(wxEVT_LEFT_DOWN, on_icon);
  wxListItem image;
  image.SetId(1);
  image.SetMask(wxLIST_MASK_IMAGE);
  ASSERT_TRUE(list->GetItem(image));
  EXPECT_EQ(image.GetImage(), 3);  // disabled and ticked, as it was
}

TEST(ListBoxTest, NamedOperationsChangeTheDataAndRefreshTheList) {
  DescribeMachine machine;
  BoxData data;
  TestFrame test;
  SetEntries(data, {"r0", "r1", "r2"});
  ListBox* list = MakeList(test, &data);
  AddValueToControl("list", "r3", false);
  EXPECT_EQ(GetControlItemCount("LIST"), 4);
  RemoveListItem("List", "r1", true);
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::string>>{{"r0"}, {"r2"}, {"r3"}}));
  EXPECT_EQ(data.GetValues().size(), 3u);
  // Removing a value that is not there changes nothing.
  RemoveListItem("List", "none", true);
  EXPECT_EQ(data.GetValues().size(), 3u);
  // After the removal the rows are r0, r2 and r3, so r2 is row 1. Setting the value both selects
  // that row and stores the text.
  SetControlValue("List", "r2");
  EXPECT_EQ(Selected(list), std::vector<long>{1});
  EXPECT_EQ(ControlDirectory::Get().GetValue(list->GetId()), "r2");
  // Clearing empties the data and takes away the column as well as the rows.
  ClearNamedControl("List");
  EXPECT_EQ(list->wxListCtrl::GetItemCount(), 0);
  EXPECT_EQ(list->GetColumnCount(), 0);
  EXPECT_TRUE(data.GetValues().empty());
}

TEST(ListBoxTest, TheScriptViewReadsAndReplacesTheRows) {
  DescribeMachine machine;
  BoxData data;
  TestFrame test;
  data.AddColumn({"A", 50});
  data.AddColumn({"B", 50});
  SetEntries(data, {"a|1", "b|2"});
  ListBox* list = MakeList(test, &data);
  ScriptListBox* view = ListBoxViewOf(list);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ListBoxViewOf(test.panel), nullptr);
  EXPECT_EQ(view->GetItemCount(), 2);
  EXPECT_EQ(view->GetColumnCount(), 2);
  // The search ignores case and compares first parts: "B" finds the entry "b|2" in row 1, and -1
  // means no match.
  EXPECT_EQ(view->FindRow("B"), 1);
  EXPECT_EQ(view->FindRow("c"), -1);
  std::vector<CStdString> rows;
  view->GetBoxData()->GetValue(rows);
  EXPECT_EQ(rows, (std::vector<CStdString>{"a|1", "b|2"}));
  // This replaces the entries in the data; the refresh after it brings them into the list.
  view->GetBoxData()->SetValue({"c|3"});
  view->RefreshFromData(true, false);
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::string>>{{"c", "3"}}));
}

TEST(ComboBoxTest, ItemsAreTheFirstPartsAndTheFirstInOrderIsStored) {
  DescribeMachine machine;
  struct Case {
    std::vector<CStdString> entries;
    long style;
    std::vector<std::string> items;
    CStdString stored;
  };
  // In the first case the first entry has an empty first part, so the empty item is selected and
  // stored. In the second, sorting moves a ahead of b, and a is stored although b was entered
  // first.
  const Case cases[] = {
      {{"|x", "x"}, wxCB_READONLY, {"", "x"}, ""},
      {{"b|1", "a|2"}, wxCB_READONLY | wxCB_SORT, {"a", "b"}, "a"},
  };
  for (const Case& c : cases) {
    BoxData data;
    TestFrame test;
    SetEntries(data, c.entries);
    ComboBox* combo = test.Add("Combo", [&](wxWindow* parent, int id) {
      return new ComboBox(parent, id, &data, wxDefaultPosition, wxDefaultSize, c.style);
    });
    std::vector<std::string> items;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
      items.push_back(FromWxString(combo->GetString(i)));
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(combo->GetSelection(), 0);
    EXPECT_EQ(ControlDirectory::Get().GetValue(combo->GetId()), c.stored);
  }
}

TEST(ComboBoxTest, NamedOperationsAndTheScriptViewWorkOnTheBoxData) {
  DescribeMachine machine;
  BoxData data;
  TestFrame test;
  SetEntries(data, {"one"});
  ComboBox* combo =
      test.Add("Combo", [&](wxWindow* parent, int id) { return new ComboBox(parent, id, &data); });
  AddValueToControl("combo", "two|2", false);
  EXPECT_EQ(GetControlItemCount("combo"), 2);
  ScriptComboBox* view = ComboBoxViewOf(combo);
  ASSERT_NE(view, nullptr);
  view->GetBoxData()->SetValue({"three"});
  view->RefreshFromData();
  EXPECT_EQ(combo->GetString(0), "three");
  ClearNamedControl("combo");
  EXPECT_EQ(combo->GetCount(), 0u);
  EXPECT_TRUE(data.GetValues().empty());

  // Data of the plain base type gives a working but empty combo box: its view has no box data, and
  // a value added by name goes nowhere.
  ControlData notBoxData;
  ComboBox* empty = test.Add(
      "Other", [&](wxWindow* parent, int id) { return new ComboBox(parent, id, &notBoxData); });
  EXPECT_EQ(ComboBoxViewOf(empty)->GetBoxData(), nullptr);
  AddValueToControl("Other", "x", false);
  EXPECT_EQ(empty->GetCount(), 0u);
}
