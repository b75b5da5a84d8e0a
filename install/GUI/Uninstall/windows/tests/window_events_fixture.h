// What the window tests share: a machine with the debug log, the script engine loaded from a
// script text with an extension that records every statement it is offered (and takes it), a
// fresh control directory, and a top-level frame to put windows into.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/control_data.h"
#include "engine_test_util.h"
#include "script/script_control.h"
#include "windows/child_window.h"
#include "windows/focus_handler.h"

namespace windows_test {

// Takes every statement: "Name|param|param".
class RecordingExtension : public ScriptExtension {
 public:
  int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) override {
    std::string line = name;
    for (const CStdString& parameter : parameters) line += "|" + parameter;
    ran.push_back(line);
    if (onCommand) onCommand(line);
    return 1;
  }
  bool ResolveString(const CStdString& text, CStdString& resolved) override {
    resolved = text;
    return true;
  }
  ScriptBlock* CreateBlock(const ScriptSection*) override { return nullptr; }

  std::vector<std::string> ran;
  std::function<void(const std::string&)> onCommand;
};

class NoApplication : public ScriptApplication {
 public:
  std::vector<CStdString>& GetWindowStack() override { return stack; }
  StringMap& GetVariables() override { return variables; }
  unsigned char* GetRebootIndication() override { return &reboot; }
  ScriptWindow* GetTopWindow() override { return nullptr; }
  void ExitApp(bool) override {}
  ScriptWindow* CreateFromTemplate(const CStdString&, const CStdString&, ScriptWindow*) override {
    return nullptr;
  }
  void RunPopupWindow(ScriptWindow*, const CStdString&) override {}

  std::vector<CStdString> stack;
  StringMap variables;
  unsigned char reboot = 0;
};

class WindowEventsTest : public ::testing::Test {
 protected:
  WindowEventsTest() {
    ControlDirectory::Get().ResetForTest();
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(400, 300));
  }
  ~WindowEventsTest() override {
    delete frame;
    // What the application frees at its end.
    const std::vector<wxEvtHandler*> handlers = BaseApp::GetFocusHandlers();
    for (wxEvtHandler* handler : handlers) delete handler;
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    engine_test::WriteHostFile(machine_.host("Script/test.cgf"), "");
    ScriptControl::Initialize(&application, nullptr, "C:\\Script\\test.cgf");
    ControlDirectory::Get().ResetForTest();
  }

  // Writes the script and loads it with the recording extension.
  void Script(const std::string& text) {
    engine_test::WriteHostFile(machine_.host("Script/test.cgf"), text);
    ASSERT_TRUE(ScriptControl::Initialize(&application, &extension, "C:\\Script\\test.cgf"));
  }
  // The statements run since the last call.
  std::vector<std::string> Ran() {
    std::vector<std::string> ran;
    ran.swap(extension.ran);
    return ran;
  }

  // A child window of that name in `parent` (the frame when null), registered in the directory
  // as a template's window is; `registered` false leaves it without an id.
  ChildWindow* MakeWindow(const CStdString& name, wxWindow* parent = nullptr,
                          bool registered = true, const wxPoint& position = wxPoint(0, 0)) {
    auto& data = descriptors.emplace_back(std::make_unique<WindowData>());
    data->windowId = name;
    data->SetText(name + " title");
    auto* window = new ChildWindow(parent ? parent : frame, data.get(), nullptr, position,
                                   wxSize(300, 200), wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL);
    if (registered) {
      ControlDirectory& directory = ControlDirectory::Get();
      const int id = directory.Register(name);
      window->SetId(id);
      directory.SetWindow(id, window);
    }
    return window;
  }
  // Registers the name, makes the control with its id in the window's control list and
  // pushes a focus handler on it, as a template's control is made.
  template <typename Make>
  auto AddControl(ChildWindow* window, const CStdString& name, Make make) {
    ControlDirectory& directory = ControlDirectory::Get();
    const int id = directory.Register(name);
    auto* control = make(window, id);
    window->GetControls().push_back(control);
    control->PushEventHandler(new FocusHandler);
    directory.SetWindow(id, control);
    return control;
  }
  // Sends the event to the control as the toolkit does: through its handler chain.
  static void Send(wxWindow* control, wxEvent& event) {
    event.SetEventObject(control);
    event.SetId(control->GetId());
    control->GetEventHandler()->ProcessEvent(event);
  }

  engine_test::MachineWithLog machine_;
  std::vector<std::unique_ptr<WindowData>> descriptors;

  RecordingExtension extension;
  NoApplication application;
  wxFrame* frame = nullptr;
};

}  // namespace windows_test
