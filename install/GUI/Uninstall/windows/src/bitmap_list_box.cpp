/*
 * Shows a column of pictures as a scrolled list in which one row is selected by mouse or arrow
 * keys. The pictures and their names come from the descriptor's bitmap list, which the box only
 * points to. Mouse and keys both end in SetSelection, which draws the change and queues an event
 * to the parent. Row geometry comes from the largest picture, and without a list the box is empty
 * and does nothing.
 */
#include "windows/bitmap_list_box.h"

#include <memory>

#include <wx/dcclient.h>

#include "describe/control_data.h"
#include "describe/lang_bitmap_list.h"
#include "windows/named_control_kinds.h"

wxIMPLEMENT_ABSTRACT_CLASS(BitmapListBox, wxScrolledWindow);

namespace {

// The descriptor of a list box whose template gives none of its own.
ImageListData& DefaultImageList() {
  static const std::unique_ptr<ImageListData> data = std::make_unique<ImageListData>();
  return *data;
}

// A null descriptor or one of another type gives the shared default, so callers need no null test.
const ImageListData& ImageListOf(ControlData* descriptor) {
  if (auto* data = dynamic_cast<ImageListData*>(descriptor)) return *data;
  return DefaultImageList();
}

// Without a loaded picture the rows have no size: the toolkit's default size then.
wxSize BoxSize(const LangBitmapList* list, int listSize) {
  if (!list || list->GetMaxWidth() <= 0 || list->GetMaxHeight() <= 0) return wxDefaultSize;
  // With 5 rows and pictures 16 pixels high the box is 5 * 16 + 3 = 83 pixels high.
  return wxSize(list->GetMaxWidth(), listSize * list->GetMaxHeight() + 3);
}

}  // namespace

BitmapListBox::BitmapListBox(wxWindow* parent, wxWindowID id, ControlData* descriptor,
                             const wxPoint& position, long style, const wxString& name)
    : bitmapList(ImageListOf(descriptor).bitmaps.get()) {
  AddListControlKinds();
  // The base is created in a second step because its size depends on the bitmap list.
  Create(parent, id, position, BoxSize(bitmapList, ImageListOf(descriptor).listSize), style, name);
  // One vertical scroll unit is one row, so GetViewStart counts in rows and not in pixels.
  if (RowHeight() > 0) SetScrollbars(0, RowHeight(), 0, RowCount(), 0, 0);
  SetBackgroundColour(*wxWHITE);
  Bind(wxEVT_CHAR, &BitmapListBox::OnChar, this);
  Bind(wxEVT_LEFT_DOWN, &BitmapListBox::OnLeftDown, this);
  // The second press of a quick pair arrives as a double click and must select as well.
  Bind(wxEVT_LEFT_DCLICK, &BitmapListBox::OnLeftDown, this);
  Bind(wxEVT_MOTION, &BitmapListBox::OnMotion, this);
  Bind(wxEVT_SET_FOCUS, &BitmapListBox::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &BitmapListBox::OnFocus, this);
}

int BitmapListBox::RowCount() const {
  return bitmapList ? bitmapList->GetCount() : 0;
}

int BitmapListBox::RowWidth() const {
  return bitmapList ? bitmapList->GetMaxWidth() : -1;
}

// The -1 for a missing list lets the tests for a height of 0 or less also cover the null list,
// before any division or drawing.
int BitmapListBox::RowHeight() const {
  return bitmapList ? bitmapList->GetMaxHeight() : -1;
}

int BitmapListBox::FindItem(const CStdString& name) const {
  return bitmapList ? bitmapList->FindBitmap(name) : -1;
}

CStdString BitmapListBox::GetSelectedName() const {
  if (!bitmapList || selection < 0) return CStdString();
  const std::vector<CStdString>& names = bitmapList->GetNames();
  return static_cast<size_t>(selection) < names.size() ? names[static_cast<size_t>(selection)]
                                                       : CStdString();
}

// Takes unscrolled coordinates: with rows 16 pixels high, y = 35 gives row 2. A point past the
// last row gives -1.
int BitmapListBox::HitTest(int x, int y) const {
  if (RowHeight() <= 0 || x < 0 || x > RowWidth() || y < 0) return -1;
  const int row = y / RowHeight();
  return row < RowCount() ? row : -1;
}

void BitmapListBox::OnDraw(wxDC& dc) {
  if (RowHeight() <= 0) return;
  const bool focused = HasFocus();
  for (int row = 0; row < RowCount(); ++row)
    bitmapList->DrawBitmap(row, dc, 0, row * RowHeight(), row == selection, focused);
}

void BitmapListBox::SetSelection(int row) {
  // Choosing the selected row again sends no event; -1 is accepted and means no selection.
  if (row == selection || row < -1 || row >= RowCount()) return;
  const int old = selection;
  selection = row;
  if (RowHeight() > 0 && row >= 0) {
    int top = 0;
    GetViewStart(nullptr, &top);
    const int visible = GetClientSize().GetHeight() / RowHeight();
    if (row < top)
      Scroll(-1, row);
    else if (row > top + visible)
      Scroll(-1, row - visible);
    wxClientDC dc(this);
    // Shifts the origin by the scroll position, so the rows are drawn at the same unscrolled
    // places as in OnDraw.
    DoPrepareDC(dc);
    const bool focused = HasFocus();
    if (old >= 0) bitmapList->DrawBitmap(old, dc, 0, old * RowHeight(), false, focused);
    bitmapList->DrawBitmap(row, dc, 0, row * RowHeight(), true, focused);
  }
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent changed(static_cast<wxEventType>(kSelectionEvent), GetId());
    changed.SetEventObject(this);
    // Queued, not sent: the parent handles it after this call has returned, when the selection is
    // already set.
    parent->GetEventHandler()->AddPendingEvent(changed);
  }
}

void BitmapListBox::OnLeftDown(wxMouseEvent& event) {
  const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
  const int row = HitTest(point.x, point.y);
  if (row >= 0) SetSelection(row);
  event.Skip();
}

// Dragging with the button held selects the row under the pointer; SetSelection ignores moves
// within one row.
void BitmapListBox::OnMotion(wxMouseEvent& event) {
  if (event.LeftIsDown())
    OnLeftDown(event);
  else
    event.Skip();
}

void BitmapListBox::OnChar(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_UP:
      if (selection > 0) SetSelection(selection - 1);
      break;
    // With nothing selected (-1) Down takes row 0, while Up does nothing.
    case WXK_DOWN:
      if (selection + 1 < RowCount()) SetSelection(selection + 1);
      break;
    case WXK_RETURN:
      break;  // the window's Enter target is taken at key down
    default:
      event.Skip();
  }
}

void BitmapListBox::OnFocus(wxFocusEvent& event) {
  // The selected row is drawn differently with and without the focus, so both changes repaint.
  Refresh();
  event.Skip();
}
