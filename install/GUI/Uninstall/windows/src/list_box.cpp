#include "windows/list_box.h"

#include <array>

#include <wx/bitmap.h>

#include "app/control_directory.h"
#include "describe/lang_bitmap_list.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/toolkit/wx_string.h"
#include "script/script_control.h"
#include "windows/named_control_kinds.h"

namespace {

constexpr int kStateImageWidth = 12;
constexpr int kStateImageHeight = 16;
// The toolkit's default column width of the release the description was written for.
constexpr int kDefaultColumnWidth = 80;
constexpr const char* kStateNames[] = {"Off", "On", "DisableOff", "DisableOn"};

class ListBoxView : public ScriptListBox {
 public:
  ListBoxView(ListBox* list, ScriptBoxData* data) : list(list), data(data) {}

  int FindRow(const CStdString& text) override {
    for (int row = 0; row < list->wxListCtrl::GetItemCount(); ++row)
      if (FromWxString(list->GetItemText(row)).EqualsNoCase(text.c_str())) return row;
    return -1;
  }
  int GetItemCount() override { return list->GetItemCount(); }
  int GetColumnCount() override { return list->GetDataCount(); }
  ScriptBoxData* GetBoxData() override { return list->GetBoxData() ? data : nullptr; }
  void RefreshFromData(bool soft, bool fill) override { list->RefreshFromData(soft, fill); }
  int GetFirstSelected() override {
    return static_cast<int>(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  }
  void SelectRow(int row) override {
    if (row < 0 || row >= list->wxListCtrl::GetItemCount()) return;
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }

 private:
  ListBox* list;
  ScriptBoxData* data;
};

// A slot without a loadable picture shows nothing, so that the four states keep their
// indices.
wxBitmap StateBitmap(const CStdString& file) {
  wxImage image = file.empty() ? wxImage() : LoadImageFile(file, wxBITMAP_TYPE_BMP);
  if (!image.IsOk()) {
    image.Create(kStateImageWidth, kStateImageHeight);
    image.SetRGB(wxRect(0, 0, kStateImageWidth, kStateImageHeight), 255, 255, 255);
  }
  // The image list holds pictures of one size only.
  if (image.GetWidth() != kStateImageWidth || image.GetHeight() != kStateImageHeight)
    image.Rescale(kStateImageWidth, kStateImageHeight);
  return wxBitmap(image);
}

}  // namespace

ListBox::ListBox(wxWindow* parent, wxWindowID id, ControlData* descriptor, const wxPoint& position,
                 const wxSize& size, long style, const wxValidator& validator)
    : wxListCtrl(parent, id, position, size, style, validator, "wxListCtrl"),
      stateImages(kStateImageWidth, kStateImageHeight, true, 1) {
  AddListControlKinds();
  dataView = std::make_unique<BoxDataView>(nullptr);
  // The rows live in the list's main window, which receives the mouse and the keys.
  wxWindow* rows = GetTargetWindow();
  rows->Bind(wxEVT_LEFT_DOWN, &ListBox::OnMouse, this);
  rows->Bind(wxEVT_LEFT_DCLICK, &ListBox::OnMouse, this);
  rows->Bind(wxEVT_RIGHT_DOWN, &ListBox::OnMouse, this);
  rows->Bind(wxEVT_RIGHT_DCLICK, &ListBox::OnMouse, this);
  rows->Bind(wxEVT_CHAR, &ListBox::OnChar, this);
  Bind(EVT_DATA_FINISHED, &ListBox::OnDataFinished, this);
  SetData(descriptor);
}

ListBox::~ListBox() {
  StopWaitThread();
  SetImageList(nullptr, wxIMAGE_LIST_SMALL);
  stateImages.RemoveAll();
}

void ListBox::StopWaitThread() {
  if (!waitThread) return;
  waitThread->Wait();
  waitThread.reset();
}

void ListBox::SetData(ControlData* descriptor) {
  boxData = dynamic_cast<BoxData*>(descriptor);
  dataView = std::make_unique<BoxDataView>(boxData);
  view = std::make_unique<ListBoxView>(this, dataView.get());
  RefreshFromData(false, false);
}

bool ListBox::IsFilling() const {
  return waitThread && waitThread->IsRunning();
}

void ListBox::RefreshFromData(bool soft, bool fill) {
  if (IsFilling()) return;
  if (!boxData) return;
  if (soft) {
    if (fill) boxData->Fill();
    Rebuild();
    return;
  }
  if (boxData->FillsOnThread()) {
    // The old rows stay behind the waiting heading until the rebuild.
    InsertColumn(0, ToWxString(boxData->GetWaitText()), wxLIST_FORMAT_LEFT,
                 GetClientSize().GetWidth());
    StopWaitThread();
    waitThread = std::make_unique<BoxDataWaitThread>(boxData, this);
    if (waitThread->Create() != wxTHREAD_NO_ERROR || waitThread->Run() != wxTHREAD_NO_ERROR) {
      waitThread.reset();
      boxData->Fill();
      Rebuild();
    }
    return;
  }
  boxData->Fill();
  Rebuild();
}

void ListBox::Rebuild() {
  ClearAll();
  const std::vector<ItemImageInfo>* images = boxData ? boxData->GetItemImages() : nullptr;
  if (!images || images->empty()) {
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
  } else {
    SetImageList(&stateImages, wxIMAGE_LIST_SMALL);
    stateImages.RemoveAll();
    std::array<CStdString, 4> files;
    for (const ItemImageInfo& image : *images)
      for (size_t slot = 0; slot < files.size(); ++slot)
        if (image.name.EqualsNoCase(kStateNames[slot])) files[slot] = image.image;
    for (const CStdString& file : files) stateImages.Add(StateBitmap(file), *wxWHITE);
  }

  const std::vector<ColumnSpec>* columns = boxData ? boxData->GetColumns() : nullptr;
  int columnCount = 0;
  if (columns && !columns->empty()) {
    for (const ColumnSpec& column : *columns)
      InsertColumn(columnCount++, ToWxString(column.title), wxLIST_FORMAT_LEFT,
                   column.width == -1 ? kDefaultColumnWidth : column.width);
  } else {
    InsertColumn(columnCount++, wxString(), wxLIST_FORMAT_LEFT, GetClientSize().GetWidth());
  }

  const wxArrayString values = boxData ? boxData->GetValues() : wxArrayString();
  for (size_t row = 0; row < values.size(); ++row) {
    StringTokenizer cells(FromWxString(values[row]).c_str(), '|', StringTokenizer::kQuoted);
    for (int column = 0; column < columnCount; ++column) {
      CStdString cell;
      cells.NextToken(cell);
      // A text the script cannot resolve is shown as written.
      CStdString shown = cell;
      if (!ScriptControl::ResolveScriptString(cell, shown)) shown = cell;
      if (column == 0)
        InsertItem(static_cast<long>(row), ToWxString(shown), HasStateImages() ? 0 : -1);
      else
        SetItem(static_cast<long>(row), column, ToWxString(shown));
    }
  }

  const int rows = wxListCtrl::GetItemCount();
  if (rows > 0 && (rows == 1 || !boxData->GetSkipHighlight())) {
    SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ControlDirectory::Get().SetValue(GetId(), FromWxString(GetItemText(0)));
  }
  isSetUp = true;
}

int ListBox::GetItemCount() const {
  return isSetUp ? wxListCtrl::GetItemCount() : 0;
}

int ListBox::GetDataCount() const {
  if (!isSetUp || !boxData) return 0;
  return static_cast<int>(boxData->GetColumns()->size());
}

bool ListBox::HasStateImages() const {
  return GetImageList(wxIMAGE_LIST_SMALL) != nullptr;
}

// A row's state is its picture's index; without pictures the row's data keeps it.
int ListBox::RowState(long row) const {
  if (row < 0 || row >= wxListCtrl::GetItemCount()) return -1;
  if (!HasStateImages()) return static_cast<int>(GetItemData(row));
  wxListItem item;
  item.SetId(row);
  item.SetMask(wxLIST_MASK_IMAGE);
  return GetItem(item) ? item.GetImage() : -1;
}

bool ListBox::IsRowTicked(long row) const {
  return RowState(row) == 1;
}

bool ListBox::IsRowEnabled(long row) const {
  return RowState(row) < 2;
}

void ListBox::SetRowState(long row, bool ticked, bool enabled) {
  if (row < 0 || row >= wxListCtrl::GetItemCount()) return;
  const int state = (enabled ? 0 : 2) + (ticked ? 1 : 0);
  if (HasStateImages())
    SetItemImage(row, state);
  else
    SetItemData(row, state);
}

void ListBox::SetRowTicked(long row, bool ticked) {
  SetRowState(row, ticked, IsRowEnabled(row));
}

void ListBox::OnMouse(wxMouseEvent& event) {
  int flags = 0;
  const long row = HitTest(event.GetPosition(), flags);
  if (row < 0) return;  // a click on empty space selects nothing
  if (flags == wxLIST_HITTEST_ONITEMICON) {
    if (IsRowEnabled(row)) SetRowTicked(row, !IsRowTicked(row));
    return;
  }
  event.Skip();
}

void ListBox::OnChar(wxKeyEvent& event) {
  const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (event.GetKeyCode() != WXK_SPACE || row < 0) {
    event.Skip();
    return;
  }
  if (IsRowEnabled(row)) SetRowTicked(row, !IsRowTicked(row));
}

void ListBox::OnDataFinished(wxCommandEvent&) {
  StopWaitThread();
  Rebuild();
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent finished(EVT_DATA_FINISHED, GetId());
    finished.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(finished);
  }
}
