#include "app/base_app.h"

#include <wx/window.h>

#include "app/message_dialog.h"
#include "engine/foundation/text_resolver.h"

bool BaseApp::ExitApp(bool prompt) {
  promptOnExit = prompt;
  wxWindow* top = GetTopWindow();
  if (!top) return false;
  return top->Close(false);
}

bool BaseApp::QueryExit() {
  if (!promptOnExit) return true;
  MessageDialog box(nullptr, ResolveText("%CancelRusure%"), ResolveText("%CancelRusureTitle%"),
                    wxYES_NO | wxNO_DEFAULT);
  return box.ShowModal() != wxID_NO;
}
