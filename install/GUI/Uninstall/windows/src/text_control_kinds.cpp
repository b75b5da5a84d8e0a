#include "windows/text_control_kinds.h"

#include "app/control_directory.h"
#include "app/named_controls.h"
#include "engine/foundation/text_resolver.h"
#include "windows/edit_box.h"
#include "windows/text_window.h"

void AddTextControlKinds() {
  static const bool added = [] {
    NamedControlKind edit;
    edit.setMaxLength = [](wxWindow* control, int length) {
      auto* box = dynamic_cast<EditBox*>(control);
      if (!box) return false;
      box->SetMaxLength(static_cast<unsigned long>(length));
      return true;
    };
    edit.setValue = [](wxWindow* control, int id, const CStdString& value) {
      auto* box = dynamic_cast<EditBox*>(control);
      if (!box) return false;
      const CStdString expanded = ResolveText(value);
      box->SetText(expanded);
      ControlDirectory::Get().SetValue(id, expanded);
      return true;
    };
    AddNamedControlKind(edit);
    NamedControlKind page;
    page.setValue = [](wxWindow* control, int id, const CStdString& value) {
      auto* text = dynamic_cast<TextWindow*>(control);
      if (!text) return false;
      const CStdString expanded = ResolveText(value);
      text->SetText(expanded, "");
      ControlDirectory::Get().SetValue(id, expanded);
      return true;
    };
    AddNamedControlKind(page);
    return true;
  }();
  (void)added;
}
