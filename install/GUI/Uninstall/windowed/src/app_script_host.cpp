/*
 * Answers the script engine's calls by passing them on to the application object, to the one
 * ControlDirectory, or to free functions that work on a control by its name. Windows cross this
 * border as views: ToolkitScriptWindow::Of wraps a toolkit window on the way out and WindowOf
 * unwraps it on the way in, and both turn null into null. Variables and the reboot indication stay
 * with the application.
 */
#include "windowed/app_script_host.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "app/control_directory.h"
#include "app/message_dialog.h"
#include "app/named_controls.h"
#include "app/uninstall_app.h"
#include "windowed/toolkit_script_window.h"
#include "windows/popup_window.h"
#include "windows/print_test_page.h"

// The engine gets a reference, so what a script changes is changed in the application's own map.
StringMap& AppScriptHost::GetVariables() {
  return app_.GetVariables();
}

unsigned char* AppScriptHost::GetRebootIndication() {
  return app_.GetRebootIndication();
}

ScriptWindow* AppScriptHost::GetTopWindow() {
  return ToolkitScriptWindow::Of(app_.GetTopWindow());
}

void AppScriptHost::ExitApp(bool prompt) {
  app_.ExitApp(prompt);
}

ScriptWindow* AppScriptHost::CreateFromTemplate(const CStdString& window_template,
                                                const CStdString& control, ScriptWindow* parent) {
  // Both the template and the parent are checked before anything is created, so a null result for
  // either leaves no half-made control behind.
  const ControlTemplate* found = app_.FindControlTemplate(window_template, control);
  wxWindow* into = ToolkitScriptWindow::WindowOf(parent);
  if (!found || !into) return nullptr;
  return ToolkitScriptWindow::Of(found->CreateControl(into, &app_));
}

void AppScriptHost::RunPopupWindow(ScriptWindow* parent, const CStdString& window_template) {
  // ShowModal returns only when the popup is closed, so the script waits here. The popup is on the
  // heap and ends through Destroy, the toolkit's way to delete a dialog once its pending events
  // are done.
  auto* popup = new PopupWindow(ToolkitScriptWindow::WindowOf(parent), window_template, &app_);
  popup->ShowModal();
  popup->Destroy();
}

ScriptWindow* AppScriptHost::WindowFromName(const CStdString& name) {
  return ToolkitScriptWindow::Of(ControlDirectory::Get().WindowFromName(name));
}

int AppScriptHost::IdFromName(const CStdString& name) {
  return ControlDirectory::Get().IdFromName(name);
}

CStdString AppScriptHost::NameFromId(int id) {
  return ControlDirectory::Get().NameFromId(id);
}

CStdString AppScriptHost::GetValue(int id) {
  return ControlDirectory::Get().GetValue(id);
}

void AppScriptHost::SetValue(int id, const CStdString& value) {
  ControlDirectory::Get().SetValue(id, value);
}

int AppScriptHost::GetControlItemCount(const CStdString& name) {
  // The leading :: is needed here and in the methods below: without it the name would mean this
  // member, which would then call itself without end.
  return ::GetControlItemCount(name);
}

void AppScriptHost::SetControlValue(const CStdString& name, const CStdString& value) {
  ::SetControlValue(name, value);
}

void AppScriptHost::SetEditMaxLength(const CStdString& name, const CStdString& length) {
  ::SetEditMaxLength(name, length);
}

void AppScriptHost::ClearNamedControl(const CStdString& name) {
  ::ClearNamedControl(name);
}

void AppScriptHost::AddValueToControl(const CStdString& name, const CStdString& text, bool soft) {
  ::AddValueToControl(name, text, soft);
}

void AppScriptHost::RemoveListItem(const CStdString& name, const CStdString& text, bool soft) {
  ::RemoveListItem(name, text, soft);
}

int AppScriptHost::ShowMessageDialog(ScriptWindow* parent, const CStdString& message,
                                     const CStdString& caption, long style) {
  // A modal dialog may live on the stack: ShowModal has returned before the box is destroyed.
  MessageDialog box(ToolkitScriptWindow::WindowOf(parent), message, caption, style);
  return box.ShowModal();  // the toolkit's ids are the script's answers
}

PrintOutcome AppScriptHost::PrintTestPage(const CStdString& printer, const CStdString& title,
                                          const CStdString& page) {
  return PrintImageTestPage(printer, title, page);
}

void AppScriptHost::PumpPaint() {
  // Update repaints at once what is already marked as outdated. It runs no event loop, so progress
  // becomes visible during a long script without user input being handled in between.
  for (wxWindow* window : wxTopLevelWindows) window->Update();
}
