// The browse button of a network computer (kind 1) or a network printer (kind 0): its click
// asks the chooser of the network's computers or shared printers, writes the choice into the
// linked edit box, then clicks as any button does.
#pragma once

#include "engine/foundation/std_string.h"
#include "windows/ext_button.h"

class EditBox;

class SHBrowse : public ExtButton {
 public:
  enum Kind { kPrinter = 0, kComputer = 1 };

  SHBrowse(wxWindow* parent, wxWindowID id, ControlData* descriptor, const CStdString& title,
           int kind, const wxPoint& position, const wxSize& size);

  void Click() override;
  EditBox* GetEditBox() const { return editBox; }
  // The shell browser's flags of the request: the kind's, and on Vista the new dialog's.
  unsigned BrowseFlags() const;

 private:
  EditBox* editBox;  // not owned
  wxWindow* parentWindow;
  int kind;
  CStdString title;
};
