#include "windows/child_window.h"

#include <cstdlib>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>
#include <wx/treectrl.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/control_data.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/toolkit/wx_string.h"
#include "script/script_control.h"
#include "windows/bitmap_list_box.h"
#include "windows/check_box.h"
#include "windows/dropdown_menu.h"
#include "windows/edit_box.h"
#include "windows/ext_button.h"
#include "windows/radio_button.h"
#include "windows/own_events.h"
#include "windows/script_window_of.h"
#include "windows/tree.h"

namespace {

// Ids from which the toolkit's command events are no longer taken: the toolkit's own ids begin
// at 4999, and 5100 ends a dialog.
constexpr int kFirstEventId = ControlDirectory::kFirstId;
constexpr int kLastEventId = 999;

WindowData& DefaultWindowData() {
  static WindowData data;  // system window and window-text colours, no name, no picture
  return data;
}

// The window that last raised "OnFocus", for the whole process; it forgets a window that is
// gone, so a new window at the same address still counts as a move.
wxWeakRef<wxWindow>& LastFocused() {
  static wxWeakRef<wxWindow> window;
  return window;
}

void RunQueued(wxWindow* window) {
  ScriptControl::RunScript(ScriptWindowOf(window));
}

}  // namespace

CStdString IpAddressValue(const CStdString& text) {
  StringTokenizer tokenizer(text.c_str(), '.', StringTokenizer::kTrimLeading);
  int numbers[4] = {0, 0, 0, 0};
  CStdString part;
  for (int& number : numbers) {
    if (!tokenizer.NextToken(part)) break;
    number = std::atoi(part.c_str());
  }
  CStdString value;
  value.Format("%d.%d.%d.%d", numbers[0], numbers[1], numbers[2], numbers[3]);
  return value;
}

ChildWindow::ChildWindow(wxWindow* parent, ControlData* descriptor, BaseApp* application,
                         const wxPoint& position, const wxSize& size, long style) {
  auto* windowData = dynamic_cast<WindowData*>(descriptor);
  const WindowData& data = windowData ? *windowData : DefaultWindowData();
  backgroundImage = data.backgroundBitmap.get();
  wxSize windowSize = size;
  if (windowSize == wxDefaultSize && backgroundImage)
    windowSize = backgroundImage->IsOk() ? backgroundImage->GetSize() : wxSize(0, 0);
  if (backgroundImage && backgroundImage->IsOk()) background = wxBitmap(*backgroundImage);

  Create(parent, wxID_ANY, position, windowSize, style, "panel");
  SetVirtualSize(windowSize);
  SetScrollRate(10, 10);
  SetForegroundColour(data.textColour);
  SetBackgroundColour(data.backgroundColour);
  name = data.windowId;
  SetLabel(ToWxString(data.GetText()));

  Bind(wxEVT_BUTTON, &ChildWindow::OnButtonClick, this, kFirstEventId, kLastEventId);
  Bind(wxEVT_LIST_ITEM_SELECTED, &ChildWindow::OnListboxChange, this, kFirstEventId, kLastEventId);
  Bind(wxEVT_COMBOBOX, &ChildWindow::OnComboboxChange, this, kFirstEventId, kLastEventId);
  Bind(wxEVT_TEXT, &ChildWindow::OnEditChange, this, kFirstEventId, kLastEventId);
  Bind(wxEVT_TREE_SEL_CHANGED, &ChildWindow::OnTreeSelectionChanged, this, kFirstEventId,
       kLastEventId);
  Bind(wxEVT_SET_FOCUS, &ChildWindow::OnFocus, this);
  Bind(EVT_TREE_CHECKED, &ChildWindow::OnTreeChecked, this);
  Bind(EVT_MENU_CLICK, &ChildWindow::OnMenuClick, this);
  Bind(EVT_DATA_FINISHED, &ChildWindow::OnDataFinished, this);
  Bind(EVT_LINK_CLICKED, &ChildWindow::OnLinkClicked, this);
  Bind(EVT_IMAGE_LIST_CHANGE, &ChildWindow::OnImageListChange, this);
  Bind(wxEVT_PAINT, &ChildWindow::OnPaint, this);
  Bind(EVT_RADIO_SELECT, &ChildWindow::OnRadioSelect, this);
  Bind(EVT_CHECKBOX_CHECK, &ChildWindow::OnCheckboxCheck, this);

  if (application) {
    if (const WindowTemplate* controlTemplates = application->FindWindowTemplate(name))
      controlTemplates->CreateControls(controls, this, application);
  }

  ScriptControl::parseInitSection(name);
  ScriptControl::parseEnableControlsSection(name);
  RunQueued(this);
}

ChildWindow::~ChildWindow() {
  ControlDirectory& directory = ControlDirectory::Get();
  for (wxWindow*& control : controls) {
    if (!control) continue;
    directory.Erase(control->GetId());
    delete control;
    control = nullptr;
  }
  if (GetId() != wxID_ANY) directory.Erase(GetId());
}

bool ChildWindow::Show(bool show) {
  if (show && ScriptControl::parseEnableControlsSection(name)) RunQueued(this);
  return wxScrolledWindow::Show(show);
}

bool ChildWindow::AcceptsFocus() const {
  for (const wxWindow* child : GetChildren())
    if (child->AcceptsFocus()) return IsShown() && IsEnabled();
  return false;
}

void ChildWindow::RunEvent(int id, const CStdString& event) {
  ScriptControl::parseEventSection(name, ControlDirectory::Get().NameFromId(id), event);
  RunQueued(this);
  if (IsShown() && ScriptControl::parseEnableControlsSection(name)) RunQueued(this);
}

void ChildWindow::OnButtonClick(wxCommandEvent& event) {
  RunEvent(event.GetId(), "ButtonClick");
}

void ChildWindow::OnListboxChange(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  if (auto* list = dynamic_cast<wxListCtrl*>(directory.WindowFromId(id))) {
    CStdString value;
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
      if (!value.empty()) value += "\n";
      value += FromWxString(list->GetItemText(row, 0));
    }
    directory.SetValue(id, value);
  }
  RunEvent(id, "ListboxChange");
}

void ChildWindow::OnComboboxChange(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  if (auto* combo = dynamic_cast<wxComboBox*>(directory.WindowFromId(id))) {
    const int selection = combo->GetSelection();
    directory.SetValue(
        id, selection == wxNOT_FOUND ? CStdString() : FromWxString(combo->GetString(selection)));
  }
  RunEvent(id, "ComboboxChange");
}

void ChildWindow::OnEditChange(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  if (auto* box = dynamic_cast<EditBox*>(directory.WindowFromId(id))) {
    const CStdString text = box->GetText();
    directory.SetValue(id, box->IsIpMode() ? IpAddressValue(text) : text);
  }
  RunEvent(id, "EditChange");
}

void ChildWindow::OnTreeSelectionChanged(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  auto* tree = dynamic_cast<Tree*>(directory.WindowFromId(id));
  if (!tree) return;
  // The event names the item now selected; a queued one without an item asks the tree.
  wxTreeItemId item;
  if (auto* treeEvent = dynamic_cast<wxTreeEvent*>(&event)) item = treeEvent->GetItem();
  if (!item.IsOk() && !tree->HasFlag(wxTR_MULTIPLE)) item = tree->wxTreeCtrl::GetSelection();
  TreeData* data = item.IsOk() ? tree->GetItemData(item) : nullptr;
  if (!data) return;
  const CStdString old = directory.GetValue(id);
  if (old.EqualsNoCase(data->key.c_str())) return;
  // The section of the change sees the old key, or the new one when there was none.
  if (old.empty()) directory.SetValue(id, data->key);
  RunEvent(id, "TreeChanging");
  directory.SetValue(id, data->key);
  RunEvent(id, "TreeChange");
}

void ChildWindow::OnFocus(wxFocusEvent& event) {
  // The window's own focus goes on to the toolkit, which hands it to a child; a control's
  // focus, shown to the window by the control's focus handler, ends here.
  if (event.GetEventObject() == this) event.Skip();
  const int id = event.GetId();
  wxWindow* control = ControlDirectory::Get().WindowFromId(id);
  ExtButton* defaultButton = ExtButton::FindDefault();
  if (control && defaultButton) {
    auto* button = dynamic_cast<ExtButton*>(control);
    defaultButton->SetDefaultLook(!(button && button->GetParent() == defaultButton->GetParent()));
  }
  if (control == LastFocused().get()) return;
  LastFocused() = control;
  RunEvent(id, "OnFocus");
}

void ChildWindow::OnTreeChecked(wxCommandEvent& event) {
  if (dynamic_cast<Tree*>(ControlDirectory::Get().WindowFromId(event.GetId())))
    RunEvent(event.GetId(), "TreeChecked");
}

void ChildWindow::OnMenuClick(wxCommandEvent& event) {
  if (dynamic_cast<DropdownMenu*>(ControlDirectory::Get().WindowFromId(event.GetId())))
    RunEvent(event.GetId(), "MenuClick");
}

void ChildWindow::OnDataFinished(wxCommandEvent& event) {
  if (ControlDirectory::Get().WindowFromId(event.GetId())) RunEvent(event.GetId(), "DataFinished");
}

void ChildWindow::OnLinkClicked(wxCommandEvent& event) {
  if (ControlDirectory::Get().WindowFromId(event.GetId())) RunEvent(event.GetId(), "LinkClicked");
}

void ChildWindow::OnImageListChange(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  auto* list = dynamic_cast<BitmapListBox*>(directory.WindowFromId(id));
  if (!list) return;
  directory.SetValue(id, list->GetSelectedName());
  RunEvent(id, "ImageListChange");
}

void ChildWindow::OnPaint(wxPaintEvent& event) {
  if (!background.IsOk()) {
    event.Skip();
    return;
  }
  wxPaintDC dc(this);
  dc.DrawBitmap(background, 0, 0, false);
}

void ChildWindow::OnRadioSelect(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  auto radioAt = [&directory](int at) {
    return dynamic_cast<RadioButton*>(directory.WindowFromId(at));
  };
  // The group runs from the nearest button at or below the id that starts a group (or the
  // lowest button of an unbroken run) up to the next group start.
  int start = id;
  for (int at = id; at >= ControlDirectory::kFirstId; --at) {
    RadioButton* radio = radioAt(at);
    if (!radio) break;
    start = at;
    if (radio->StartsGroup()) break;
  }
  const int last = directory.NextId() - 1;
  for (int at = start; at <= last; ++at) {
    RadioButton* radio = radioAt(at);
    if (!radio || (at != start && radio->StartsGroup())) break;
    directory.SetValue(at, radio->GetValue() ? "true" : "false");
  }
  RunEvent(id, "RadioSelect");
}

void ChildWindow::OnCheckboxCheck(wxCommandEvent& event) {
  const int id = event.GetId();
  ControlDirectory& directory = ControlDirectory::Get();
  if (auto* box = dynamic_cast<CheckBox*>(directory.WindowFromId(id)))
    directory.SetValue(id, box->GetValue() ? "true" : "false");
  RunEvent(id, "CheckboxCheck");
}
