// What the window tests share: a machine with the debug log, the script engine loaded from a
// script text with an extension that records every statement it is offered (and takes it), a
// fresh control directory, and a top-level frame to put windows into.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/debug.h>
#include <wx/frame.h>

#include "app/base_app.h"
#include "app/control_directory.h"
#include "describe/control_data.h"
#include "script/script_control.h"
#include "windows/child_window.h"
#include "windows/focus_handler.h"
#include "windows_test_util.h"

namespace windows_test {

using Lines = std::vector<std::string>;

// Takes every statement: "Name|param|param".
class RecordingExtension : public ScriptExtension {
 public:
  int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) override {
    std::string line = name;
    for (const CStdString& parameter : parameters) line += "|" + parameter;
    ran.push_back(line);
    if (onCommand) onCommand(line);
    // "Note" is taken here; anything else goes on to the built-in commands.
    return name == "Note" ? 1 : 2;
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
  void RunPopupWindow(ScriptWindow* parent, const CStdString& name) override {
    popups.push_back({parent, name});
  }

  std::vector<std::pair<ScriptWindow*, CStdString>> popups;

  std::vector<CStdString> stack;
  StringMap variables;
  unsigned char reboot = 0;
};

// An application whose window templates a test fills, and whose close question it answers.
class TemplateApp : public BaseApp {
 public:
  bool QueryExit() override {
    ++exitQuestions;
    return allowExit;
  }
  WindowTemplateMap& Templates() { return windowTemplates; }

  bool allowExit = true;
  int exitQuestions = 0;
};

class WindowEventsTest : public ::testing::Test {
 protected:
  explicit WindowEventsTest(const std::string& language = "en") : machine_(language) {
    Asserts().clear();
    previousAssertHandler = wxSetAssertHandler(&WindowEventsTest::OnAssert);
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(400, 300));
  }
  ~WindowEventsTest() override {
    delete frame;
    if (app) {
      wxAppConsole* toolkit = wxApp::GetInstance();
      app.reset();
      wxApp::SetInstance(toolkit);
    }
    // What the application frees at its end.
    const std::vector<wxEvtHandler*> handlers = BaseApp::GetFocusHandlers();
    for (wxEvtHandler* handler : handlers) delete handler;
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    machine_.Write(machine_.Host("Script\\test.cgf"), "");
    ScriptControl::Initialize(&application, nullptr, "C:\\Script\\test.cgf");
    wxSetAssertHandler(previousAssertHandler);
    for (const std::string& text : Asserts()) ADD_FAILURE() << "toolkit assertion: " << text;
  }

  static std::vector<std::string>& Asserts() {
    static std::vector<std::string> asserts;
    return asserts;
  }
  static void OnAssert(const wxString& file, int line, const wxString& function,
                       const wxString& condition, const wxString& message) {
    Asserts().push_back(file.ToStdString() + ":" + std::to_string(line) + " " +
                        condition.ToStdString() + " " + message.ToStdString());
  }

  // Writes the script and loads it with the recording extension.
  void Script(const std::string& text) {
    machine_.Write(machine_.Host("Script\\test.cgf"), text);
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
    auto* window = new ChildWindow(parent ? parent : frame, Descriptor(name), nullptr, position,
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

  // The application object of this test, the toolkit's own staying the global one.
  TemplateApp& App() {
    if (!app) {
      wxAppConsole* toolkit = wxApp::GetInstance();
      app = std::make_unique<TemplateApp>();
      wxApp::SetInstance(toolkit);
    }
    return *app;
  }
  // A window template of these controls, under that name.
  void StoreTemplate(const CStdString& name, std::vector<ControlTemplate> controls) {
    auto stored = std::make_unique<WindowTemplate>();
    for (ControlTemplate& control : controls) stored->push_back(control);
    App().Templates().Store(name, std::move(stored));
  }
  WindowData* Descriptor(const CStdString& windowId) {
    auto& data = descriptors.emplace_back(std::make_unique<WindowData>());
    data->windowId = windowId;
    data->SetText(windowId + " title");
    return data.get();
  }

  wxAssertHandler_t previousAssertHandler = nullptr;
  WindowsMachine machine_;
  std::unique_ptr<TemplateApp> app;
  std::vector<std::unique_ptr<WindowData>> descriptors;

  RecordingExtension extension;
  NoApplication application;
  wxFrame* frame = nullptr;
};

}  // namespace windows_test
