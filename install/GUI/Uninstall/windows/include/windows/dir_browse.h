// The browse button of a folder: its click opens the folder dialog, writes the chosen folder
// into the linked edit box (and the control directory), then clicks as any button does.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/ext_button.h"

class BrowseButtonData;
class EditBox;

class DirBrowse : public ExtButton {
 public:
  DirBrowse(wxWindow* parent, wxWindowID id, ControlData* descriptor, const CStdString& title,
            const wxPoint& position, const wxSize& size, long dialogStyle);

  void Click() override;
  EditBox* GetEditBox() const { return editBox; }
  const CStdString& LastPath() const { return lastPath; }

 private:
  CStdString lastPath;
  long dialogStyle;
  BrowseButtonData* browseData;  // not owned
  EditBox* editBox;              // not owned
  CStdString title;
};
