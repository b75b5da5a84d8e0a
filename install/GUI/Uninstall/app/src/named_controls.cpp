/*
 * Reads and changes controls that the caller knows only by name. Each operation looks the window
 * up in ControlDirectory and does nothing, or returns 0, when there is none. It then offers the
 * window to the registered kinds in the order they were added, and the first whose callback
 * returns true ends the search. GetControlItemCount and SetControlValue go on to plain toolkit
 * controls after that; the other operations have no such fallback.
 */
#include "app/named_controls.h"

#include <cstdlib>
#include <vector>

#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/control_directory.h"
#include "engine/foundation/text_resolver.h"
#include "engine/toolkit/wx_string.h"

// The kind tests are the language's: the toolkit's own cast macro converts before it checks.
namespace {

std::vector<NamedControlKind>& Kinds() {
  static std::vector<NamedControlKind> kinds;
  return kinds;
}

}  // namespace

// A kind may leave out callbacks it has no use for, as each loop tests one before calling it.
void AddNamedControlKind(const NamedControlKind& kind) {
  Kinds().push_back(kind);
}

int GetControlItemCount(const CStdString& name) {
  wxWindow* control = ControlDirectory::Get().WindowFromName(name);
  if (!control) return 0;
  int count = 0;
  for (const NamedControlKind& kind : Kinds())
    if (kind.itemCount && kind.itemCount(control, count)) return count;
  if (auto* combo = dynamic_cast<wxComboBox*>(control)) return static_cast<int>(combo->GetCount());
  if (auto* list = dynamic_cast<wxListCtrl*>(control)) return list->GetItemCount();
  if (auto* tree = dynamic_cast<wxTreeCtrl*>(control)) return static_cast<int>(tree->GetCount());
  // For a text field the count is the number of characters in its first line, so an empty field
  // gives 0.
  if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetLineLength(0);
  return 0;
}

void ClearNamedControl(const CStdString& name) {
  wxWindow* control = ControlDirectory::Get().WindowFromName(name);
  if (!control) return;
  for (const NamedControlKind& kind : Kinds())
    if (kind.clear && kind.clear(control)) return;
}

void AddValueToControl(const CStdString& name, const CStdString& value, bool softRefresh) {
  wxWindow* control = ControlDirectory::Get().WindowFromName(name);
  if (!control) return;
  for (const NamedControlKind& kind : Kinds())
    if (kind.addValue && kind.addValue(control, value, softRefresh)) return;
}

void RemoveListItem(const CStdString& name, const CStdString& text, bool softRefresh) {
  wxWindow* control = ControlDirectory::Get().WindowFromName(name);
  if (!control) return;
  for (const NamedControlKind& kind : Kinds())
    if (kind.removeItem && kind.removeItem(control, text, softRefresh)) return;
}

void SetEditMaxLength(const CStdString& name, const CStdString& text) {
  const int length = std::atoi(text.c_str());
  // atoi gives 0 for text that does not begin with a number, so such text, zero and negative
  // lengths leave the control's limit alone; "40 chars" counts as 40.
  if (length <= 0) return;
  wxWindow* control = ControlDirectory::Get().WindowFromName(name);
  if (!control) return;
  for (const NamedControlKind& kind : Kinds())
    if (kind.setMaxLength && kind.setMaxLength(control, length)) return;
}

void SetControlValue(const CStdString& name, const CStdString& value) {
  ControlDirectory& directory = ControlDirectory::Get();
  wxWindow* control = directory.WindowFromName(name);
  if (!control) return;
  const int id = directory.IdFromName(name);
  for (const NamedControlKind& kind : Kinds())
    if (kind.setValue && kind.setValue(control, id, value)) return;
  if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
    // The search respects case. With no match FindString returns wxNOT_FOUND, which SetSelection
    // takes as no selection, while the directory still gets the value.
    combo->SetSelection(combo->FindString(ToWxString(value), true));
    directory.SetValue(id, value);
    return;
  }
  if (auto* list = dynamic_cast<wxListCtrl*>(control)) {
    // A value that no row has leaves the selection as it is; the value is kept all the same.
    const long row = list->FindItem(-1, ToWxString(value));
    if (row >= 0) {
      const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
      list->SetItemState(row, state, state);
      list->EnsureVisible(row);
    }
    directory.SetValue(id, value);
    return;
  }
  if (auto* text = dynamic_cast<wxTextCtrl*>(control)) {
    // The text is expanded once and the result goes to both the field and the directory, so the
    // two agree.
    const CStdString expanded = ResolveText(value);
    text->SetValue(ToWxString(expanded));
    directory.SetValue(id, expanded);
    return;
  }
  if (auto* box = dynamic_cast<wxStaticBox*>(control)) {
    const CStdString expanded = ResolveText(value);
    box->SetLabel(ToWxString(expanded));
    directory.SetValue(id, expanded);
  }
}
