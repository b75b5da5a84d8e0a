/*
 * Asks for a file at a click and puts the chosen path into a linked edit box and into
 * ControlDirectory. The box is looked up by name in the constructor, so it has to be known to the
 * directory by then to be linked.
 */
#include "windows/file_browse.h"

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "windows/browse_dialog.h"
#include "windows/edit_box.h"

// Null for missing data, and for a window that is no EditBox; Click then still asks but stores
// nothing.
EditBox* LinkedEditBox(const BrowseButtonData* data) {
  if (!data) return nullptr;
  wxWindow* window = ControlDirectory::Get().WindowFromName(data->GetEditBoxId());
  return wxDynamicCast(window, EditBox);
}

FileBrowse::FileBrowse(wxWindow* parent, wxWindowID id, ControlData* data, const CStdString& title,
                       const wxPoint& position, const wxSize& size, long dialogStyle)
    : ExtButton(parent, id, data, position, size, wxNO_BORDER),
      dialogStyle(dialogStyle),
      browseData(dynamic_cast<BrowseButtonData*>(data)),
      editBox(LinkedEditBox(browseData)),
      title(title) {}

void FileBrowse::Click() {
  BrowseQuestion question;
  question.kind = BrowseQuestion::Kind::kFile;
  question.parent = GetParent();
  question.title = title;
  question.wildcard = browseData ? browseData->GetWildcard() : CStdString("*.*");
  question.style = dialogStyle;
  const CStdString chosen = AskForPath(question);
  // A cancel leaves the box and the last choice as they were.
  if (editBox && !chosen.empty()) {
    lastPath = chosen;
    editBox->SetText(lastPath);
    ControlDirectory::Get().SetValue(editBox->GetId(), lastPath);
  }
  // Sent after a cancel too, and after the box is filled, so the parent's handler finds the new
  // path.
  ExtButton::Click();
}
