// The editor of a grid's choice cells: a read-only combo box whose list drops open at the
// click that started editing (the grid stores that click, in screen coordinates, in the
// editor's client data).
#pragma once

#include <wx/grid.h>

class FastComboEditor : public wxGridCellChoiceEditor {
 public:
  explicit FastComboEditor(const wxArrayString& choices, bool allowOthers = false);
  ~FastComboEditor() override;

  void BeginEdit(int row, int column, wxGrid* grid) override;
  // Compares the combo box's text with the table's present value; stores it when it differs.
  bool EndEdit(int row, int column, const wxGrid* grid, const wxString& oldValue,
               wxString* newValue) override;
  void ApplyEdit(int row, int column, wxGrid* grid) override;
  wxGridCellEditor* Clone() const override;

  // The click that opens the list; (-1, -1) when none.
  wxPoint clickPosition{-1, -1};

 private:
  wxArrayString choiceList;
  wxString pendingValue;
};
