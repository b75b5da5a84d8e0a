#include "windows/fast_combo_editor.h"

#include <wx/combobox.h>

FastComboEditor::FastComboEditor(const wxArrayString& choices, bool allowOthers)
    : wxGridCellChoiceEditor(choices, allowOthers), choiceList(choices) {
  SetClientData(&clickPosition);
}

FastComboEditor::~FastComboEditor() {
  SetClientData(nullptr);
}

void FastComboEditor::BeginEdit(int row, int column, wxGrid* grid) {
  wxGridCellChoiceEditor::BeginEdit(row, column, grid);
  auto* combo = dynamic_cast<wxComboBox*>(GetControl());
  if (!combo) return;
  // The keyboard's Tab goes on through the grid, not into the list.
  combo->SetWindowStyleFlag(combo->GetWindowStyleFlag() & ~wxTAB_TRAVERSAL);
  if (clickPosition.x >= 0 && clickPosition.y >= 0) combo->Popup();
}

bool FastComboEditor::EndEdit(int row, int column, const wxGrid* grid, const wxString&,
                              wxString* newValue) {
  auto* combo = dynamic_cast<wxComboBox*>(GetControl());
  if (!combo || !grid) return false;
  // Compared with the table's present value, not with the value at the start of editing.
  const wxString present = grid->GetTable()->GetValue(row, column);
  const wxString text = combo->GetValue();
  if (present == text) return false;
  pendingValue = text;
  if (newValue) *newValue = text;
  return true;
}

void FastComboEditor::ApplyEdit(int row, int column, wxGrid* grid) {
  grid->GetTable()->SetValue(row, column, pendingValue);
}

wxGridCellEditor* FastComboEditor::Clone() const {
  return new FastComboEditor(choiceList);
}
