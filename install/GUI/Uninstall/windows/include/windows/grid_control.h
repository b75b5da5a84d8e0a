// The grid of the uninstaller's windows: the rows of its grid data under a header of column
// titles, without row labels. A row's cells are separated by ";"; a cell with "|" is a choice
// cell, edited in a combo box that drops open on the click that starts editing. Other cells
// with a text are read-only.
#pragma once

#include <memory>

#include <wx/grid.h>

#include "engine/foundation/std_string.h"
#include "script/script_host.h"

class ControlData;
class GridData;

class GridControl : public wxGrid {
 public:
  static constexpr int kChoiceRowHeight = 20;

  GridControl(wxWindow* parent, wxWindowID id, ControlData* descriptor,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxSIMPLE_BORDER | wxWANTS_CHARS, const wxString& name = "panel");
  ~GridControl() override;

  // Creates the table with the data's columns and rows; false when the toolkit refuses.
  virtual bool Populate();
  // Appends one row to the grid only (not to its data).
  virtual bool AddRow(const CStdString& row);
  // Replaces every row by the data's rows.
  virtual bool RefreshRows();

  GridData* GetGridData() const { return gridData; }
  ScriptGrid* GetScriptView() { return view.get(); }

 private:
  void OnCellLeftClick(wxGridEvent& event);

  GridData* gridData = nullptr;  // not owned
  std::unique_ptr<ScriptGrid> view;

  wxDECLARE_ABSTRACT_CLASS(GridControl);
};
