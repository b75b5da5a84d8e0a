#include "windows/check_control_kinds.h"

#include <mutex>

#include "app/control_directory.h"
#include "app/named_controls.h"
#include "engine/foundation/text_resolver.h"
#include "windows/check_box.h"
#include "windows/radio_button.h"

namespace {

// "1" and "0" are the words "true" and "false"; anything else is a caption.
CStdString Normalised(const CStdString& value) {
  if (value.EqualsNoCase("1")) return "true";
  if (value.EqualsNoCase("0")) return "false";
  return value;
}

bool IsWord(const CStdString& value) {
  return value.EqualsNoCase("true") || value.EqualsNoCase("false");
}

RadioButton* RadioAt(int id) {
  return dynamic_cast<RadioButton*>(ControlDirectory::Get().WindowFromId(id));
}

void SetRadioGroup(int id, bool select) {
  ControlDirectory& directory = ControlDirectory::Get();
  int first = id;
  for (int candidate = id; candidate >= ControlDirectory::kFirstId; --candidate) {
    RadioButton* button = RadioAt(candidate);
    if (!button) break;
    first = candidate;
    if (button->StartsGroup()) break;
  }
  const int last = directory.NextId() - 1;
  const int chosen = select ? id : first;
  for (int candidate = first; candidate <= last; ++candidate) {
    RadioButton* button = RadioAt(candidate);
    if (!button || (candidate != first && button->StartsGroup())) break;
    const bool on = candidate == chosen;
    button->SetValue(on);
    directory.SetValue(candidate, on ? "true" : "false");
  }
}

bool SetValue(wxWindow* control, int id, const CStdString& value) {
  auto* check = dynamic_cast<CheckBox*>(control);
  auto* radio = dynamic_cast<RadioButton*>(control);
  if (!check && !radio) return false;
  const CStdString normal = Normalised(value);
  if (!IsWord(normal)) {
    const CStdString caption = ResolveText(value);
    if (!caption.empty()) {
      if (check) check->SetCaption(caption);
      if (radio) radio->SetCaption(caption);
    }
    return true;
  }
  const bool on = normal.EqualsNoCase("true");
  if (check) {
    check->SetValue(on);
    ControlDirectory::Get().SetValue(id, normal);
  } else {
    SetRadioGroup(id, on);
  }
  return true;
}

}  // namespace

void AddCheckControlKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    NamedControlKind kind;
    kind.setValue = SetValue;
    AddNamedControlKind(kind);
  });
}
