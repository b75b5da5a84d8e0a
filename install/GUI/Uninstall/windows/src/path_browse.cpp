#include "windows/path_browse.h"

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "windows/edit_box.h"

EditBox* LinkedEditBox(const BrowseButtonData* data) {
  if (!data) return nullptr;
  wxWindow* window = ControlDirectory::Get().WindowFromName(data->GetEditBoxId());
  return dynamic_cast<EditBox*>(window);
}

PathBrowse::PathBrowse(BrowseQuestion::Kind dialog, wxWindow* parent, wxWindowID id,
                       ControlData* data, const CStdString& title, const wxPoint& position,
                       const wxSize& size, long dialogStyle)
    : ExtButton(parent, id, data, position, size, wxNO_BORDER),
      dialog(dialog),
      dialogStyle(dialogStyle),
      browseData(dynamic_cast<BrowseButtonData*>(data)),
      editBox(LinkedEditBox(browseData)),
      title(title) {}

void PathBrowse::Click() {
  BrowseQuestion question;
  question.kind = dialog;
  question.parent = GetParent();
  question.title = title;
  if (dialog == BrowseQuestion::Kind::kFile) {
    if (browseData) question.wildcard = browseData->GetWildcard();
    if (question.wildcard.empty()) question.wildcard = "*.*";  // every file
  }
  question.style = dialogStyle;
  const CStdString chosen = AskForPath(question);
  // A cancel leaves the box and the last choice as they were.
  if (editBox && !chosen.empty()) {
    lastPath = chosen;
    editBox->SetText(lastPath);
    ControlDirectory::Get().SetValue(editBox->GetId(), lastPath);
  }
  ExtButton::Click();
}
