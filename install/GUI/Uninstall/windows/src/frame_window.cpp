/*
 * Builds the main frame around a scrolling child window whose content comes from the main
 * template. The menu's close command and the window's own close event both end in OnClose, which
 * destroys the frame only if the application agrees.
 */
#include "windows/frame_window.h"

#include "app/base_app.h"
#include "describe/control_template.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"
#include "windows/child_window.h"
#include "windows/window_styles.h"

FrameWindow::FrameWindow(BaseApp* application, const ControlTemplate& mainTemplate,
                         const CStdString& title, const wxPoint& position, const wxSize& size,
                         long style)
    : wxFrame(nullptr, wxID_ANY, ToWxString(title), position, size, style, "frame"),
      application(application) {
  Centre(wxBOTH);
  if (IsRTLLanguage(NlsFile::GetLanguage())) ApplyRTLLayout(this);
  auto* child = new ChildWindow(this, nullptr, application, wxPoint(0, 0), wxDefaultSize,
                                wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL);
  content = mainTemplate.CreateControl(child, application);
  Bind(wxEVT_MENU, &FrameWindow::OnCloseCommand, this, kCloseCommand);
  Bind(wxEVT_CLOSE_WINDOW, &FrameWindow::OnClose, this);
}

FrameWindow::~FrameWindow() {
  // Runs before the base class destroys the child windows.
  delete content;
}

void FrameWindow::OnCloseCommand(wxCommandEvent&) {
  Close(true);
}

void FrameWindow::OnClose(wxCloseEvent& event) {
  // The menu's Close(true) cannot be vetoed, but returning without Destroy keeps the frame open in
  // that case as well.
  if (application && !application->QueryExit()) {
    if (event.CanVeto()) event.Veto();
    return;
  }
  Destroy();
}
