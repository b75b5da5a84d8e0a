/*
 * Keeps the window templates and control descriptors read from the GUI description, and decides
 * with the user whether the program may close. BuildTemplates parses the XML file, fills
 * windowTemplates and hands the descriptors to the application, which owns them until its
 * destructor. The Find methods then look templates up by name. Focus handlers live in one
 * process-wide list, which the destructor empties and deletes.
 */
#include "app/base_app.h"

#include <algorithm>
#include <memory>

#include <wx/window.h>

#include "app/message_dialog.h"
#include "describe/gui_element.h"
#include "describe/xml_file.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/text_resolver.h"

namespace {

// Never destroyed: handlers still on a window when the process ends stay reachable.
std::vector<wxEvtHandler*>& FocusHandlers() {
  static auto* handlers = new std::vector<wxEvtHandler*>;
  return *handlers;
}

}  // namespace

BaseApp::~BaseApp() {
  DeleteDescriptors(descriptors);
  windowTemplates.clear();
  // A handler's destructor leaves the list, so the list is taken whole first.
  std::vector<wxEvtHandler*> handlers;
  handlers.swap(FocusHandlers());
  for (wxEvtHandler* handler : handlers) delete handler;
}

bool BaseApp::ExitApp(bool prompt) {
  // Stored before the close, so that a QueryExit made while the window closes reads this call's
  // choice.
  promptOnExit = prompt;
  wxWindow* top = GetTopWindow();
  if (!top) return false;
  // Without force the window may veto the close, and the result is then false.
  return top->Close(false);
}

bool BaseApp::QueryExit() {
  if (!promptOnExit) return true;
  MessageDialog box(nullptr, ResolveText("%CancelRusure%"), ResolveText("%CancelRusureTitle%"),
                    wxYES_NO | wxNO_DEFAULT);
  // Only an explicit No keeps the program open.
  return box.ShowModal() != wxID_NO;
}

bool BaseApp::BuildTemplates(const PathObject& path) {
  if (!FileOp::Exists(path)) {
    GetDebugLog() << "BaseApp::BuildTemplates: XML file does not exist: " << path.GetFullPath()
                  << std::endl;
    return false;
  }
  XmlFile file(path.GetFullPath());
  XmlElement* root = file.Parse();
  if (!root || !root->name.EqualsNoCase("GUI")) {
    GetDebugLog() << "BaseApp::BuildTemplates: Invalid XmlElement." << std::endl;
    return false;
  }
  GuiElement element(*root);
  const bool built = element.BuildTemplates(windowTemplates, kRootWindowName);
  std::vector<ControlData*> made;
  element.GetDescriptors(made);
  element.descriptors.clear();
  // Adopted also when `built` is false, so descriptors made before a failure are still freed by
  // the destructor.
  AdoptDescriptors(made);
  return built;
}

const WindowTemplate* BaseApp::FindWindowTemplate(const CStdString& name) const {
  return windowTemplates.Find(name);
}

const ControlTemplate* BaseApp::FindControlTemplate(const CStdString& window,
                                                    const CStdString& control) const {
  const WindowTemplate* found = FindWindowTemplate(window);
  return found ? found->FindControl(control) : nullptr;
}

void BaseApp::AdoptDescriptors(std::vector<ControlData*>& made) {
  descriptors.insert(descriptors.end(), made.begin(), made.end());
  std::vector<ControlData*>().swap(made);
}

void BaseApp::AddFocusHandler(wxEvtHandler* handler) {
  FocusHandlers().push_back(handler);
}

void BaseApp::RemoveFocusHandler(wxEvtHandler* handler) {
  auto& handlers = FocusHandlers();
  auto found = std::find(handlers.begin(), handlers.end(), handler);
  // A handler that is not listed is ignored; the destructor relies on this, as it empties the list
  // before it deletes the handlers.
  if (found != handlers.end()) handlers.erase(found);
}

const std::vector<wxEvtHandler*>& BaseApp::GetFocusHandlers() {
  return FocusHandlers();
}
