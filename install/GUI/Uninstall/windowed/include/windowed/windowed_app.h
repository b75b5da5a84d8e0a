// The uninstaller with its windows: the main frame and the progress popup are the window
// library's, and the script engine reaches both through the application's host.
#pragma once

#include "app/uninstall_app.h"
#include "windowed/app_script_host.h"

class WindowedUninstallApp : public UninstallApp {
 public:
  WindowedUninstallApp();
  ~WindowedUninstallApp() override;

  wxDialog* CreatePopup(const CStdString& name) override;
  wxFrame* MakeMainFrame(const ControlTemplate& main, const CStdString& title,
                         const wxPoint& position, const wxSize& size, long style) override;
  ScriptApplication* GetScriptApplication() override { return &host_; }
  ScriptHost* GetScriptHost() override { return &host_; }

 private:
  AppScriptHost host_{*this};
};
