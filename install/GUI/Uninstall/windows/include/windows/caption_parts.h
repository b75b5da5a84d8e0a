// What the program's own check box and radio button share: the box side, the HTML caption
// beside the box with the handler that hands its presses to the control, the best size and the
// focus rectangle around the caption.
#pragma once

#include <wx/control.h>
#include <wx/dc.h>

#include "engine/foundation/std_string.h"

class TextWindow;

// Sits on a caption window: left-button presses and releases go to the control's own handlers,
// everything else stays with the caption.
class CaptionRedirectHandler : public wxEvtHandler {
 public:
  explicit CaptionRedirectHandler(wxWindow* owner) : owner(owner) {}
  bool ProcessEvent(wxEvent& event) override;

 private:
  wxWindow* owner;
};

namespace caption_parts {

// The character height of the system's default GUI font, measured once.
int BoxSide();
// The box side each way while the toolkit's own label is empty (it always is).
wxSize BestSize(const wxControl& control);

struct Caption {
  wxPoint position;
  wxSize size;
  TextWindow* window = nullptr;
  CaptionRedirectHandler* redirect = nullptr;
};
// The caption window beside a box of that side in a control of that size, shown with the text.
Caption MakeCaption(wxControl* owner, int side, const wxSize& size, const CStdString& text);
// Takes the handler off the caption window, then destroys both.
void RemoveCaption(Caption& caption);
// The dotted rectangle around the caption of a focused control.
void DrawFocusRect(wxDC& dc, int labelX, const wxSize& size);

}  // namespace caption_parts
