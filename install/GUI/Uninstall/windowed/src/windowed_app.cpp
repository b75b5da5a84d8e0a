/*
 * Connects the uninstaller's application to real toolkit windows: it supplies the script views,
 * shows status texts, and makes the popup and main frame. The constructor installs the hooks and
 * the destructor takes out the lookup and its own host.
 */
#include "windowed/windowed_app.h"

#include "app/ipc_gui.h"
#include "script/script_control.h"
#include "windowed/toolkit_script_window.h"
#include "windows/frame_window.h"
#include "windows/popup_window.h"
#include "windows/script_window_of.h"
#include "windows/text_window.h"

WindowedUninstallApp::WindowedUninstallApp() {
  SetScriptWindowLookup([](wxWindow* window) { return ToolkitScriptWindow::Of(window); });
  // A status text of the engine is a text window's page without a picture.
  static const bool statusKind = [] {
    // The static's initializer runs once per process, so a second application does not add this
    // kind again. For a window that is no TextWindow the cast gives null and the answer is false,
    // leaving the text unshown here.
    AddStatusTextKind([](wxWindow* window, const CStdString& text) {
      auto* page = dynamic_cast<TextWindow*>(window);
      if (page) page->SetText(text, "");
      return page != nullptr;
    });
    return true;
  }();
  (void)statusKind;
}

WindowedUninstallApp::~WindowedUninstallApp() {
  StopChannel();
  SetScriptWindowLookup(nullptr);
  // The script engine outlives the application in a process that makes another.
  if (ScriptControl::GetHost() == &host_) ScriptControl::SetHost(nullptr);
}

wxDialog* WindowedUninstallApp::CreatePopup(const CStdString& name) {
  return new PopupWindow(GetTopWindow(), name, this);
}

wxFrame* WindowedUninstallApp::MakeMainFrame(const ControlTemplate& main, const CStdString& title,
                                             const wxPoint& position, const wxSize& size,
                                             long style) {
  return new FrameWindow(this, main, title, position, size, style);
}
