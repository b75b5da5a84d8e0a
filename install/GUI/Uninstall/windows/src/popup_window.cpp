#include "windows/popup_window.h"

#include "app/base_app.h"
#include "app/control_directory.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "windows/window_styles.h"

PopupWindow::PopupWindow(wxWindow* parent, const CStdString& name, BaseApp* application)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU, "dialog"),
      name(name) {
  ControlDirectory& directory = ControlDirectory::Get();
  content = directory.WindowFromName(name);
  if (!content && application) {
    if (const ControlTemplate* control = application->FindControlTemplate(kRootWindowName, name)) {
      content = control->CreateControl(this, application);
      ownsContent = content != nullptr;
    }
  }
  if (!content) return;

  if (IsRTLLanguage(NlsFile::GetLanguage())) ApplyRTLLayout(this);

  SetTitle(content->GetLabel());
  SetClientSize(content->GetSize());
  CentreOnParent();

  const int id = directory.Register(name + "Popup");
  SetId(id);
  directory.SetWindow(id, this);
  registered = true;

  // A style with the vertical scroll bit (the sign bit) is not taken.
  if (static_cast<std::int32_t>(content->GetWindowStyleFlag()) > 0)
    SetWindowStyleFlag(content->GetWindowStyleFlag());
}

PopupWindow::~PopupWindow() {
  ControlDirectory& directory = ControlDirectory::Get();
  if (content) {
    if (ownsContent) {
      directory.Erase(content->GetId());
      delete content;
    } else {
      content->Move(savedPosition);
      if (savedParent) content->Reparent(savedParent);
    }
    content = nullptr;
  }
  if (registered) directory.Erase(GetId());
}

int PopupWindow::ShowModal() {
  return content ? wxDialog::ShowModal() : 0;
}

void PopupWindow::InitDialog() {
  wxDialog::InitDialog();
  if (!content) return;
  savedPosition = content->GetPosition();
  savedParent = content->GetParent();
  content->Move(0, 0);
  content->Reparent(this);
}
