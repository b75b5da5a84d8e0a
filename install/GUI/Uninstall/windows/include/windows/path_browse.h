// What the file and folder browse buttons share: a click opens their dialog, writes the chosen
// path into the linked edit box and the control directory (a cancel changes nothing), then
// clicks as any button does.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/browse_dialog.h"
#include "windows/ext_button.h"

class BrowseButtonData;
class EditBox;

class PathBrowse : public ExtButton {
 public:
  void Click() override;
  EditBox* GetEditBox() const { return editBox; }
  const CStdString& LastPath() const { return lastPath; }

 protected:
  // The edit box is the control the descriptor's EDITBOXID names, created before this button.
  PathBrowse(BrowseQuestion::Kind dialog, wxWindow* parent, wxWindowID id, ControlData* descriptor,
             const CStdString& title, const wxPoint& position, const wxSize& size,
             long dialogStyle);

 private:
  BrowseQuestion::Kind dialog;
  CStdString lastPath;
  long dialogStyle;
  BrowseButtonData* browseData;  // not owned; null when the descriptor is of another kind
  EditBox* editBox;              // not owned
  CStdString title;
};

// The edit box that a browse button's descriptor names, when it exists already and is one.
EditBox* LinkedEditBox(const BrowseButtonData* data);
