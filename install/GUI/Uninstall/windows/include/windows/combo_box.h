// The combo box of the uninstaller's windows: a drop-down list of the first parts of its box
// data's entries, filled on the GUI thread at every refresh.
#pragma once

#include <memory>

#include <wx/combobox.h>

#include "describe/box_data.h"
#include "windows/box_data_view.h"

class ComboBox : public wxComboBox {
 public:
  ComboBox(wxWindow* parent, wxWindowID id, ControlData* descriptor,
           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
           long style = wxCB_READONLY | wxCB_SORT,
           const wxValidator& validator = wxDefaultValidator);
  ~ComboBox() override;

  void SetData(ControlData* descriptor);
  void RefreshFromData();

  BoxData* GetBoxData() const { return boxData; }
  ScriptComboBox* GetScriptView() { return view.get(); }

 private:
  BoxData* boxData = nullptr;  // not owned
  std::unique_ptr<BoxDataView> dataView;
  std::unique_ptr<ScriptComboBox> view;
};
