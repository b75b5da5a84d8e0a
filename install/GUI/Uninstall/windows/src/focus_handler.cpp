#include "windows/focus_handler.h"

#include <memory>

#include <wx/window.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "windows/ext_button.h"

namespace {

// The control at the end of the chain below the handler: other handlers (a scrolled window's
// own) may sit between them.
wxWindow* ControlBelow(const wxEvtHandler* handler) {
  for (wxEvtHandler* next = handler->GetNextHandler(); next; next = next->GetNextHandler())
    if (next->IsKindOf(wxCLASSINFO(wxWindow))) return static_cast<wxWindow*>(next);
  return nullptr;
}

}  // namespace

FocusHandler::FocusHandler() {
  BaseApp::AddFocusHandler(this);
}

FocusHandler::~FocusHandler() {
  BaseApp::RemoveFocusHandler(this);
  // Freed while still on a live control (at the application's end), the handler leaves its
  // chain, so the control never reaches a deleted handler.
  if (wxWindow* control = ControlBelow(this)) control->RemoveEventHandler(this);
}

bool FocusHandler::ProcessEvent(wxEvent& event) {
  wxEvtHandler* next = GetNextHandler();
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_DESTROY) {
    if (wxWindow* control = ControlBelow(this); control && event.GetEventObject() == control) {
      // Its control going, the handler has nothing left to do: it leaves the chain and the
      // application's list, so that windows made again and again leave no handlers behind.
      control->RemoveEventHandler(this);
      const bool processed = next ? next->ProcessEvent(event) : false;
      delete this;
      return processed;
    }
  }

  wxWindow* control = ControlDirectory::Get().WindowFromId(event.GetId());
  wxWindow* parent = control ? control->GetParent() : nullptr;
  if (type == wxEVT_SET_FOCUS && parent && !parent->IsTopLevel()) {
    // The window itself sees a copy, not the handlers pushed on it: they would hand the event
    // up once more. A frame or dialog around a window raises no script events, and its own
    // focus handling would move the focus again.
    std::unique_ptr<wxEvent> copy(event.Clone());
    static_cast<wxEvtHandler*>(parent)->ProcessEvent(*copy);
  } else if (type == wxEVT_KEY_DOWN && control && !dynamic_cast<ExtButton*>(control) &&
             static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_RETURN) {
    if (ExtButton* button = ExtButton::FindDefault(); button && button->IsEnabled()) {
      button->SetFocus();
      button->Click();
    }
  }
  return next ? next->ProcessEvent(event) : false;
}
