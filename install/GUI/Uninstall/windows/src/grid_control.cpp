/*
 * Fills a grid from the rows of its description, where ';' parts the cells and '|' the choices
 * within one. Populate creates the table, and until it has run AddRow and RefreshRows do nothing.
 * GridView offers refilling and repainting through the ScriptGrid interface. A click leaves its
 * position in the cell's editor, which FastComboEditor reads when editing begins to decide whether
 * to open its list.
 */
#include "windows/grid_control.h"

#include <vector>

#include "describe/control_data.h"
#include "describe/list_sources.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/toolkit/wx_string.h"
#include "windows/fast_combo_editor.h"
#include "windows/grid_cell_choice_renderer.h"
#include "windows/named_control_kinds.h"

wxIMPLEMENT_ABSTRACT_CLASS(GridControl, wxGrid);

namespace {

class GridView : public ScriptGrid {
 public:
  explicit GridView(GridControl* grid) : grid(grid) {}

  // False when the grid's data is not a language list; otherwise the data is filled anew before
  // the rows are rebuilt from it.
  bool RefillLanguageData() override {
    auto* languages = dynamic_cast<LanguageGridData*>(grid->GetGridData());
    if (!languages) return false;
    languages->Fill();
    return grid->RefreshRows();
  }
  void Redraw() override { grid->ForceRefresh(); }

 private:
  // Not owned: the grid makes and holds this view.
  GridControl* grid;
};

std::vector<CStdString> Split(const CStdString& text, char delimiter) {
  std::vector<CStdString> pieces;
  StringTokenizer(text.c_str(), delimiter).GetAllTokens(pieces);
  return pieces;
}

}  // namespace

GridControl::GridControl(wxWindow* parent, wxWindowID id, ControlData* descriptor,
                         const wxPoint& position, const wxSize& size, long style,
                         const wxString& name)
    : wxGrid(parent, id, position, size, style, name),
      gridData(dynamic_cast<GridData*>(descriptor)),
      view(std::make_unique<GridView>(this)) {
  AddListControlKinds();
  SetGridLineColour(*wxBLACK);
  // No frame marks the current cell, and selected cells look unselected.
  SetCellHighlightPenWidth(0);
  SetCellHighlightROPenWidth(0);
  SetSelectionBackground(GetDefaultCellBackgroundColour());
  SetSelectionForeground(GetDefaultCellTextColour());
  DisableDragGridSize();
  SetMargins(-1, 0);
  SetRowLabelSize(0);
  SetColLabelSize(25);
  Bind(wxEVT_GRID_CELL_LEFT_CLICK, &GridControl::OnCellLeftClick, this);
}

GridControl::~GridControl() = default;

bool GridControl::Populate() {
  const std::vector<ColumnSpec> columns =
      gridData ? *gridData->GetColumns() : std::vector<ColumnSpec>();
  // A grid can be given its table only once, which is why RefreshRows replaces the rows and does
  // not come back here.
  if (!CreateGrid(0, static_cast<int>(columns.size()), wxGridSelectCells)) return false;
  SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  for (size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    SetColLabelValue(column, ToWxString(columns[i].title));
    // A column without a width is there but hidden.
    SetColSize(column, columns[i].width < 0 ? 0 : columns[i].width);
  }
  if (gridData)
    for (const wxString& row : gridData->GetValues()) AddRow(FromWxString(row));
  return true;
}

// Surplus cells are dropped, and columns without a cell stay empty. The result is true even when
// no row was added.
bool GridControl::AddRow(const CStdString& row) {
  if (!GetTable()) return true;
  const std::vector<CStdString> cells = Split(row, ';');
  const int r = GetNumberRows();
  if (!InsertRows(r, 1)) return true;
  const size_t columns = static_cast<size_t>(GetNumberCols());
  for (size_t i = 0; i < columns && i < cells.size(); ++i) {
    const int column = static_cast<int>(i);
    // "Plain" becomes fixed text; "A|B|C" becomes a choice cell that starts with A.
    if (cells[i].Find('|') < 0) {
      SetCellValue(r, column, ToWxString(cells[i]));
      SetReadOnly(r, column);
      continue;
    }
    wxArrayString choices;
    for (const CStdString& choice : Split(cells[i], '|')) choices.Add(ToWxString(choice));
    // The grid takes over the renderer and the editor, so each cell gets new ones.
    SetCellRenderer(r, column, new GridCellChoiceRenderer);
    SetCellEditor(r, column, new FastComboEditor(choices));
    SetRowSize(r, kChoiceRowHeight);
    SetCellValue(r, column, choices.empty() ? wxString() : choices[0]);
  }
  return true;
}

bool GridControl::RefreshRows() {
  if (!GetTable()) return true;
  ClearGrid();
  if (GetNumberRows() > 0) DeleteRows(0, GetNumberRows());
  if (gridData)
    for (const wxString& row : gridData->GetValues()) AddRow(FromWxString(row));
  return true;
}

void GridControl::OnCellLeftClick(wxGridEvent& event) {
  // A click on an editable cell opens its editor at once, and a choice cell's list with it.
  m_waitForSlowClick = true;
  SetGridCursor(event.GetRow(), event.GetCol());
  if (wxGridCellEditor* editor = GetCellEditor(event.GetRow(), event.GetCol())) {
    // Client data found here must point to a wxPoint; FastComboEditor stores the address of its
    // clickPosition, and its list opens when neither coordinate is negative.
    if (auto* click = static_cast<wxPoint*>(editor->GetClientData()))
      *click = GetGridWindow()->ClientToScreen(event.GetPosition());
    // GetCellEditor hands out a counted reference, which has to be given back.
    editor->DecRef();
  }
  // Lets the grid's own click handling run, now that the position is stored.
  event.Skip();
}
