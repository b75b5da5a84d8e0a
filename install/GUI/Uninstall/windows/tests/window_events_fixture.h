// What the window tests share: a machine with the debug log, the script engine loaded from a
// script text with an extension that records every statement it is offered (and takes it), a
// fresh control directory, and a top-level frame to put windows into.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>

#include "app/control_directory.h"
#include "engine_test_util.h"
#include "script/script_control.h"

namespace windows_test {

// Takes every statement: "Name|param|param".
class RecordingExtension : public ScriptExtension {
 public:
  int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) override {
    std::string line = name;
    for (const CStdString& parameter : parameters) line += "|" + parameter;
    ran.push_back(line);
    return 1;
  }
  bool ResolveString(const CStdString& text, CStdString& resolved) override {
    resolved = text;
    return true;
  }
  ScriptBlock* CreateBlock(const ScriptSection*) override { return nullptr; }

  std::vector<std::string> ran;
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

  engine_test::MachineWithLog machine_;
  RecordingExtension extension;
  NoApplication application;
  wxFrame* frame = nullptr;
};

}  // namespace windows_test
