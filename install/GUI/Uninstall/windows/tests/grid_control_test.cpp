/*
 * Tests the grid, its drop-down cell editor and its cell renderer on a real frame. A row is one
 * string: semicolons part the cells, and a cell with bars is a choice whose first part is shown.
 * The grid works from the data object it is given, so each test declares the data before the
 * TestFrame, which then goes first.
 */
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/dcmemory.h>

#include "app/named_controls.h"
#include "describe/control_data.h"
#include "list_controls_test_util.h"
#include "windows/fast_combo_editor.h"
#include "windows/grid_cell_choice_renderer.h"
#include "windows/grid_control.h"
#include "windows/script_views.h"

using namespace controls_test;

namespace {

class Rows : public GridData {
 public:
  Rows(std::vector<ColumnSpec> specs, std::vector<CStdString> rows) {
    columns = std::move(specs);
    for (const CStdString& row : rows) values.Add(ToWxString(row));
  }
};

GridControl* MakeGrid(TestFrame& test, ControlData* data) {
  GridControl* grid = test.Add("Grid", [data](wxWindow* parent, int id) {
    return new GridControl(parent, id, data, wxPoint(0, 0), wxSize(400, 200));
  });
  // A function that returns a value cannot use ASSERT_TRUE, so a failed fill is reported and the
  // test goes on.
  EXPECT_TRUE(grid->Populate());
  return grid;
}

bool IsChoiceCell(GridControl* grid, int row, int column) {
  wxGridCellRenderer* renderer = grid->GetCellRenderer(row, column);
  const bool choice = dynamic_cast<GridCellChoiceRenderer*>(renderer) != nullptr;
  // GetCellRenderer hands out a counted reference, which must be given back after the cast has
  // looked at the object.
  renderer->DecRef();
  return choice;
}

}  // namespace

TEST(GridControlTest, ChoiceCellsAreEditableAndTheRestReadOnly) {
  DescribeMachine machine;
  // The first row has a cell for each column, the second stops after one and the third has one too
  // many, so "a;b|c|d;e" shows a, b and e while j is lost.
  Rows data({{"Name", 100}, {"Language", 120}, {"Other", -1}}, {"a;b|c|d;e", "f", "g;h;i;j"});
  TestFrame test;
  GridControl* grid = MakeGrid(test, &data);
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(grid->GetColSize(2), 0);  // no width given: hidden
  EXPECT_EQ(grid->GetColLabelValue(1), "Language");
  EXPECT_EQ(grid->GetRowLabelSize(), 0);

  EXPECT_EQ(grid->GetCellValue(0, 0), "a");
  EXPECT_TRUE(grid->IsReadOnly(0, 0));
  EXPECT_EQ(grid->GetCellValue(0, 1), "b");
  EXPECT_FALSE(grid->IsReadOnly(0, 1));
  EXPECT_TRUE(IsChoiceCell(grid, 0, 1));
  EXPECT_FALSE(IsChoiceCell(grid, 0, 0));
  EXPECT_EQ(grid->GetCellValue(0, 2), "e");
  EXPECT_TRUE(grid->IsReadOnly(0, 2));
  // One choice cell is enough to give its row the larger height; the row "f" has none and keeps
  // the default.
  EXPECT_EQ(grid->GetRowSize(0), GridControl::kChoiceRowHeight);

  EXPECT_FALSE(grid->IsReadOnly(1, 1));  // fewer cells than columns: the rest stay editable
  EXPECT_EQ(grid->GetCellValue(1, 1), "");
  EXPECT_EQ(grid->GetRowSize(1), grid->GetDefaultRowSize());
  EXPECT_EQ(grid->GetCellValue(2, 2), "i");  // the cell beyond the columns is dropped
}

TEST(GridControlTest, AddedRowsGoAtTheNextRefresh) {
  DescribeMachine machine;
  Rows data({{"A", 50}, {"B", 50}}, {"x;y"});
  TestFrame test;
  GridControl* grid = MakeGrid(test, &data);
  AddValueToControl("Grid", "added;row", false);
  // Added as "Grid" and found as "grid": the lookup ignores case.
  EXPECT_EQ(GetControlItemCount("grid"), 2);
  EXPECT_EQ(grid->GetCellValue(1, 0), "added");
  ScriptGrid* view = GridViewOf(grid);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->RefillLanguageData());  // not a language grid
  // The added row went to the grid but not to the data, so refilling from the data brings the
  // count from 2 back to 1.
  EXPECT_TRUE(grid->RefreshRows());
  EXPECT_EQ(GetControlItemCount("grid"), 1);

  // Plain ControlData has neither columns nor rows. Filling and adding still report success, but
  // no column appears.
  ControlData none;
  GridControl* empty = test.Add("Empty", [&](wxWindow* parent, int id) {
    return new GridControl(parent, id, &none, wxPoint(0, 0), wxSize(100, 50));
  });
  EXPECT_TRUE(empty->Populate());
  EXPECT_TRUE(empty->AddRow("a;b"));
  EXPECT_EQ(empty->GetNumberCols(), 0);
}

TEST(FastComboEditorTest, EndingAnEditReportsAChangeOnlyAgainstTheTablesValue) {
  DescribeMachine machine;
  Rows data({{"A", 50}, {"B", 80}}, {"x;b|c|d"});
  TestFrame test;
  GridControl* grid = MakeGrid(test, &data);
  // Editing works on the cell under the cursor, so it has to stand on the choice cell; column 0 is
  // read-only.
  grid->SetGridCursor(0, 1);
  ASSERT_TRUE(grid->CanEnableCellControl());
  grid->EnableCellEditControl();
  wxGridCellEditor* cell = grid->GetCellEditor(0, 1);
  auto* editor = dynamic_cast<FastComboEditor*>(cell);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(static_cast<wxPoint*>(editor->GetClientData()), &editor->clickPosition);
  auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetValue(), "b");
  wxString value;
  EXPECT_FALSE(editor->EndEdit(0, 1, grid, "b", &value));  // the held value
  combo->SetValue("d");
  EXPECT_TRUE(editor->EndEdit(0, 1, grid, "b", &value));
  EXPECT_EQ(value, "d");
  editor->ApplyEdit(0, 1, grid);
  EXPECT_EQ(grid->GetCellValue(0, 1), "d");
  // The old value passed in is still "b", but the table now holds "d" like the combo box, so no
  // change is reported. A comparison with the argument would give true.
  EXPECT_FALSE(editor->EndEdit(0, 1, grid, "b", &value));
  grid->DisableCellEditControl();
  EXPECT_EQ(grid->GetCellValue(0, 1), "d");
  // Gives back the reference that GetCellEditor took.
  cell->DecRef();
}

TEST(GridCellChoiceRendererTest, TheButtonIsDrawnOnlyWhereItIsFourPixelsWide) {
  DescribeMachine machine;
  Rows data({{"A", 80}}, {"b|c"});
  TestFrame test;
  GridControl* grid = MakeGrid(test, &data);
  wxGridCellAttr* attr = grid->GetOrCreateCellAttr(0, 0);
  struct Case {
    wxRect rect;
    bool button;
  };
  // The button's side is the smaller side of the cell less 2. At height 20 it is 18, starting at x
  // = 60 - 18 - 2 = 40; at height 5 it is 3, which is under four pixels, so nothing is drawn.
  const Case cases[] = {{wxRect(0, 0, 60, 20), true}, {wxRect(0, 0, 60, 5), false}};
  for (const Case& c : cases) {
    wxBitmap bitmap(80, 30, 24);
    wxMemoryDC dc(bitmap);
    // The white ground lets an undrawn button be told from a drawn one by a single pixel.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    GridCellChoiceRenderer renderer;
    renderer.Draw(*grid, *attr, dc, c.rect, 0, 0, false);
    // The bitmap must leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // The face of the button, a pixel in from its corner.
    const int s = std::min(c.rect.width, c.rect.height) - 2;
    const int bx = c.rect.x + c.rect.width - s - 2;
    const wxColour face(image.GetRed(bx + 2, 3), image.GetGreen(bx + 2, 3),
                        image.GetBlue(bx + 2, 3));
    EXPECT_EQ(face == describe_test::SysColour(COLOR_BTNFACE), c.button) << c.rect.height;
  }
  attr->DecRef();
  wxGridCellRenderer* copy = GridCellChoiceRenderer().Clone();
  EXPECT_NE(dynamic_cast<GridCellChoiceRenderer*>(copy), nullptr);
  copy->DecRef();
}
