#include "windows/dir_browse.h"

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "windows/browse_dialog.h"
#include "windows/edit_box.h"
#include "windows/file_browse.h"

DirBrowse::DirBrowse(wxWindow* parent, wxWindowID id, ControlData* data, const CStdString& title,
                     const wxPoint& position, const wxSize& size, long dialogStyle)
    : ExtButton(parent, id, data, position, size, wxNO_BORDER),
      dialogStyle(dialogStyle),
      browseData(dynamic_cast<BrowseButtonData*>(data)),
      editBox(LinkedEditBox(browseData)),
      title(title) {}

void DirBrowse::Click() {
  BrowseQuestion question;
  question.kind = BrowseQuestion::Kind::kFolder;
  question.parent = GetParent();
  question.title = title;
  question.style = dialogStyle;
  const CStdString chosen = AskForPath(question);
  if (editBox && !chosen.empty()) {
    lastPath = chosen;
    editBox->SetText(lastPath);
    ControlDirectory::Get().SetValue(editBox->GetId(), lastPath);
  }
  ExtButton::Click();
}
