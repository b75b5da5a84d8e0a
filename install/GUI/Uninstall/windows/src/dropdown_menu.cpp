#include "windows/dropdown_menu.h"

#include "app/control_directory.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/toolkit/wx_string.h"

namespace {

class DropdownMenuView : public ScriptDropdownMenu {
 public:
  explicit DropdownMenuView(DropdownMenu* menu) : menu(menu) {}
  void ShowMenu() override { menu->ShowMenu(); }

 private:
  DropdownMenu* menu;
};

}  // namespace

DropdownMenu::DropdownMenu(wxWindow* parent, wxWindowID id, ControlData* descriptor,
                           const wxPoint& position, const wxSize& size, long style)
    : wxWindow(parent, id, position, size, style, "Window"),
      menu(std::make_unique<wxMenu>()),
      menuPosition(position),
      view(std::make_unique<DropdownMenuView>(this)) {
  Disable();
  Bind(EVT_DATA_FINISHED, &DropdownMenu::OnDataFinished, this);
  SetData(descriptor);
}

DropdownMenu::~DropdownMenu() {
  StopWaitThread();
}

void DropdownMenu::StopWaitThread() {
  if (!waitThread) return;
  waitThread->Wait();
  waitThread.reset();
}

void DropdownMenu::SetData(ControlData* descriptor) {
  boxData = dynamic_cast<BoxData*>(descriptor);
  RefreshFromData(false, false);
}

void DropdownMenu::RefreshFromData(bool soft, bool fill) {
  if (soft) {
    if (fill && boxData) boxData->Fill();
    BuildMenu();
    return;
  }
  if (!boxData) return;
  if (boxData->FillsOnThread()) {
    if (waitThread && waitThread->IsRunning()) return;
    StopWaitThread();
    waitThread = std::make_unique<BoxDataWaitThread>(boxData, this);
    if (waitThread->Create() == wxTHREAD_NO_ERROR && waitThread->Run() == wxTHREAD_NO_ERROR) return;
    waitThread.reset();
  }
  boxData->Fill();
  BuildMenu();
}

void DropdownMenu::BuildMenu() {
  // A rebuild after a threaded fill starts from an empty menu.
  while (menu->GetMenuItemCount() > 0) menu->Destroy(menu->FindItemByPosition(0));
  for (const auto& [id, value] : itemValues)
    Unbind(wxEVT_MENU, &DropdownMenu::OnMenuSelected, this, id);
  itemValues.clear();
  if (!boxData) return;
  int next = kFirstItemId;
  for (const wxString& entry : boxData->GetValues()) {
    StringTokenizer parts(FromWxString(entry).c_str(), '|', StringTokenizer::kQuoted);
    CStdString value, label;
    parts.NextToken(value);
    parts.NextToken(label);
    if (value.empty()) {
      menu->AppendSeparator();
      continue;
    }
    // The toolkit takes an empty label for a stock item's: a blank shows the same.
    menu->Append(next, label.empty() ? wxString(" ") : ToWxString(label), wxString(),
                 wxITEM_NORMAL);
    itemValues[next] = value;
    Bind(wxEVT_MENU, &DropdownMenu::OnMenuSelected, this, next);
    ++next;
  }
}

void DropdownMenu::ShowMenu() {
  PopupMenu(menu.get(), menuPosition);
}

void DropdownMenu::OnMenuSelected(wxCommandEvent& event) {
  const auto found = itemValues.find(event.GetId());
  const CStdString value = found == itemValues.end() ? CStdString() : found->second;
  ControlDirectory::Get().SetValue(GetId(), value);
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent click(static_cast<wxEventType>(kMenuClickEvent), GetId());
    click.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(click);
  }
}

void DropdownMenu::OnDataFinished(wxCommandEvent&) {
  StopWaitThread();
  BuildMenu();
  if (wxWindow* parent = GetParent()) {
    wxCommandEvent finished(EVT_DATA_FINISHED, GetId());
    finished.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(finished);
  }
}
