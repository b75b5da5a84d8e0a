// The handler pushed first on every control made from a template: it shows the control's window
// each focus change (the window's "OnFocus" event) and turns Enter into a click of the default
// button. GUI thread only.
#pragma once

#include <wx/event.h>

class FocusHandler : public wxEvtHandler {
 public:
  // Entered in the application's process-wide list of focus handlers. A handler frees itself
  // when its control is destroyed; the application frees those still on a control at its end.
  FocusHandler();
  ~FocusHandler() override;

  // Passes the event on to the next handler of the control's chain and answers as it does.
  // When the control is being destroyed, the handler takes itself off the control's chain
  // first (the toolkit wants every pushed handler gone before a window dies), then frees
  // itself.
  bool ProcessEvent(wxEvent& event) override;
};
