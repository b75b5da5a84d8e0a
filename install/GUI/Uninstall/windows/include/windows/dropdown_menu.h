// A disabled window that holds a popup menu built from its box data's "value|label" entries
// (an empty value is a separator). ShowMenu pops it up; a chosen item stores its value as the
// control's value and posts MenuClick (7040) to the parent.
#pragma once

#include <map>
#include <memory>

#include <wx/menu.h>
#include <wx/window.h>

#include "describe/box_data.h"
#include "script/script_host.h"

class DropdownMenu : public wxWindow {
 public:
  static constexpr int kMenuClickEvent = 7040;
  static constexpr int kFirstItemId = 400;

  DropdownMenu(wxWindow* parent, wxWindowID id, ControlData* descriptor,
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = 0);
  // Waits for a running fill: nothing of it reaches the window afterwards.
  ~DropdownMenu() override;

  virtual void OnMenuSelected(wxCommandEvent& event);
  virtual void ShowMenu();

  void SetData(ControlData* descriptor);
  void RefreshFromData(bool soft, bool fill);
  void BuildMenu();

  wxMenu* GetMenu() const { return menu.get(); }
  const std::map<int, CStdString>& GetItemValues() const { return itemValues; }
  ScriptDropdownMenu* GetScriptView() { return view.get(); }

 private:
  void OnDataFinished(wxCommandEvent& event);
  void StopWaitThread();

  std::unique_ptr<wxMenu> menu;
  wxPoint menuPosition;
  BoxData* boxData = nullptr;  // not owned
  std::unique_ptr<BoxDataWaitThread> waitThread;
  std::map<int, CStdString> itemValues;
  std::unique_ptr<ScriptDropdownMenu> view;
};
