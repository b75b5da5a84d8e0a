// The browse button of a file: its click opens the file dialog, writes the chosen file into the
// linked edit box (and the control directory), then clicks as any button does.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/ext_button.h"

class BrowseButtonData;
class EditBox;

class FileBrowse : public ExtButton {
 public:
  // The edit box is the control the descriptor's EDITBOXID names, created before this button.
  FileBrowse(wxWindow* parent, wxWindowID id, ControlData* descriptor, const CStdString& title,
             const wxPoint& position, const wxSize& size, long dialogStyle);

  void Click() override;
  EditBox* GetEditBox() const { return editBox; }
  const CStdString& LastPath() const { return lastPath; }

 private:
  CStdString lastPath;
  long dialogStyle;
  BrowseButtonData* browseData;  // not owned; null when the descriptor is of another kind
  EditBox* editBox;              // not owned
  CStdString title;
};

// The edit box that a browse button's descriptor names, when it exists already and is one.
EditBox* LinkedEditBox(const BrowseButtonData* data);
