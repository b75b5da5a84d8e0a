#include "windows/sh_browse.h"

#include "describe/control_data.h"
#include "engine/foundation/os_info.h"
#include "windows/browse_dialog.h"
#include "windows/edit_box.h"
#include "windows/path_browse.h"

SHBrowse::SHBrowse(wxWindow* parent, wxWindowID id, ControlData* data, const CStdString& title,
                   int kind, const wxPoint& position, const wxSize& size)
    : ExtButton(parent, id, data, position, size, wxNO_BORDER),
      editBox(LinkedEditBox(dynamic_cast<BrowseButtonData*>(data))),
      parentWindow(parent),
      kind(kind),
      title(title) {}

unsigned SHBrowse::BrowseFlags() const {
  unsigned flags = kind == kPrinter ? kBrowseForPrinter : kBrowseForComputer;
  if (OSInfo().IsVista()) flags |= kBrowseVistaStyle;
  return flags;
}

void SHBrowse::Click() {
  BrowseQuestion question;
  question.kind =
      kind == kPrinter ? BrowseQuestion::Kind::kPrinter : BrowseQuestion::Kind::kComputer;
  question.parent = parentWindow;
  question.title = title;
  question.flags = BrowseFlags();
  // The computer's name, or the printer's "\\computer\printer"; the directory is not told.
  const CStdString chosen = AskForNetworkItem(question);
  if (editBox && !chosen.empty()) editBox->SetText(chosen);
  ExtButton::Click();
}
