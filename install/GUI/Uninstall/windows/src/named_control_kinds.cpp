#include "windows/named_control_kinds.h"

#include <mutex>

#include "app/control_directory.h"
#include "app/named_controls.h"
#include "engine/toolkit/wx_string.h"
#include "windows/bitmap_list_box.h"
#include "windows/combo_box.h"
#include "windows/grid_control.h"
#include "windows/list_box.h"

namespace {

int ItemCount(wxWindow* control, int& count) {
  if (auto* grid = dynamic_cast<GridControl*>(control)) {
    count = grid->GetNumberRows();
    return true;
  }
  return false;
}

bool Clear(wxWindow* control) {
  if (auto* combo = dynamic_cast<ComboBox*>(control)) {
    if (BoxData* data = combo->GetBoxData()) data->Clear();
    combo->Clear();
    return true;
  }
  if (auto* list = dynamic_cast<ListBox*>(control)) {
    if (BoxData* data = list->GetBoxData()) data->Clear();
    list->ClearAll();
    return true;
  }
  return false;
}

bool AddValue(wxWindow* control, const CStdString& value, bool soft) {
  if (auto* combo = dynamic_cast<ComboBox*>(control)) {
    if (BoxData* data = combo->GetBoxData()) data->AddValue(value);
    combo->RefreshFromData();
    return true;
  }
  if (auto* list = dynamic_cast<ListBox*>(control)) {
    if (BoxData* data = list->GetBoxData()) data->AddValue(value);
    list->RefreshFromData(soft, false);
    return true;
  }
  if (auto* grid = dynamic_cast<GridControl*>(control)) {
    grid->AddRow(value);
    return true;
  }
  return false;
}

bool RemoveItem(wxWindow* control, const CStdString& text, bool soft) {
  auto* list = dynamic_cast<ListBox*>(control);
  if (!list) return false;
  const long row = list->FindItem(-1, ToWxString(text));
  BoxData* data = list->GetBoxData();
  if (row < 0 || !data) return true;
  wxArrayString values = data->GetValues();
  if (static_cast<size_t>(row) < values.size()) values.RemoveAt(static_cast<size_t>(row));
  data->SetValues(values);
  list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->RefreshFromData(soft, false);
  return true;
}

bool SetValue(wxWindow* control, int, const CStdString& value) {
  if (auto* images = dynamic_cast<BitmapListBox*>(control)) {
    int row = images->FindItem(value);
    if (row < 0) row = images->FindItem("en");
    if (row < 0) row = 0;
    images->SetSelection(row);
    return true;
  }
  return false;
}

}  // namespace

void AddListControlKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    NamedControlKind kind;
    kind.itemCount = ItemCount;
    kind.clear = Clear;
    kind.addValue = AddValue;
    kind.removeItem = RemoveItem;
    kind.setValue = SetValue;
    AddNamedControlKind(kind);
  });
}
