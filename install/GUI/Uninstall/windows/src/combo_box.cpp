#include "windows/combo_box.h"

#include "app/control_directory.h"
#include "engine/toolkit/wx_string.h"
#include "windows/named_control_kinds.h"

namespace {

class ComboBoxView : public ScriptComboBox {
 public:
  ComboBoxView(ComboBox* combo, ScriptBoxData* data) : combo(combo), data(data) {}

  ScriptBoxData* GetBoxData() override { return combo->GetBoxData() ? data : nullptr; }
  void RefreshFromData() override { combo->RefreshFromData(); }

 private:
  ComboBox* combo;
  ScriptBoxData* data;
};

}  // namespace

ComboBox::ComboBox(wxWindow* parent, wxWindowID id, ControlData* descriptor,
                   const wxPoint& position, const wxSize& size, long style,
                   const wxValidator& validator)
    : wxComboBox(parent, id, wxString(), position, size, 0, nullptr, style, validator, "ComboBox") {
  AddListControlKinds();
  SetData(descriptor);
}

ComboBox::~ComboBox() = default;

void ComboBox::SetData(ControlData* descriptor) {
  boxData = dynamic_cast<BoxData*>(descriptor);
  dataView = std::make_unique<BoxDataView>(boxData);
  view = std::make_unique<ComboBoxView>(this, dataView.get());
  RefreshFromData();
}

void ComboBox::RefreshFromData() {
  Clear();
  if (!boxData) return;
  // Never on a thread: the items are there when the refresh returns.
  boxData->Fill();
  const wxArrayString values = boxData->GetValues();
  for (const wxString& entry : values) Append(entry.BeforeFirst('|'));
  if (values.empty()) return;
  SetSelection(0);
  ControlDirectory::Get().SetValue(GetId(), FromWxString(GetString(0)));
}
