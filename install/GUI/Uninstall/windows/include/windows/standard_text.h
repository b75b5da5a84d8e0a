// The plain text that stands in for an HTML text where the language's script needs the
// toolkit's own text control: it shows its text and never takes the focus.
#pragma once

#include <wx/textctrl.h>

#include "engine/foundation/std_string.h"

class StandardText : public wxTextCtrl {
 public:
  StandardText(wxWindow* parent, wxWindowID id, const CStdString& text,
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = 0);

  bool AcceptsFocus() const override { return false; }

  wxDECLARE_CLASS(StandardText);
};
