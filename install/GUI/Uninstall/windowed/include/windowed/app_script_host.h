// The script engine's view of the uninstaller: the application (window stack, variables,
// reboot indication, top window, exit, templates and popups) and the window side (the control
// directory, the named-control operations, the message dialog, the test page and the paint
// pump). GUI thread only.
#pragma once

#include <vector>

#include "script/script_host.h"

class UninstallApp;

class AppScriptHost : public ScriptApplication, public ScriptHost {
 public:
  explicit AppScriptHost(UninstallApp& app) : app_(app) {}

  std::vector<CStdString>& GetWindowStack() override { return windowStack_; }
  StringMap& GetVariables() override;
  unsigned char* GetRebootIndication() override;
  ScriptWindow* GetTopWindow() override;
  void ExitApp(bool prompt) override;
  ScriptWindow* CreateFromTemplate(const CStdString& window_template, const CStdString& control,
                                   ScriptWindow* parent) override;
  void RunPopupWindow(ScriptWindow* parent, const CStdString& window_template) override;

  ScriptWindow* WindowFromName(const CStdString& name) override;
  int IdFromName(const CStdString& name) override;
  CStdString NameFromId(int id) override;
  CStdString GetValue(int id) override;
  void SetValue(int id, const CStdString& value) override;
  int GetControlItemCount(const CStdString& name) override;
  void SetControlValue(const CStdString& name, const CStdString& value) override;
  void SetEditMaxLength(const CStdString& name, const CStdString& length) override;
  void ClearNamedControl(const CStdString& name) override;
  void AddValueToControl(const CStdString& name, const CStdString& text, bool soft) override;
  void RemoveListItem(const CStdString& name, const CStdString& text, bool soft) override;
  int ShowMessageDialog(ScriptWindow* parent, const CStdString& message, const CStdString& caption,
                        long style) override;
  PrintOutcome PrintTestPage(const CStdString& printer, const CStdString& title,
                             const CStdString& page) override;
  void PumpPaint() override;

 private:
  UninstallApp& app_;
  std::vector<CStdString> windowStack_;
};
