// A test machine with the debug log, the fake window side installed in the engine and a script
// file written from text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine_test_util.h"
#include "fake_host.h"
#include "script/script_control.h"

namespace script_test {

class ScriptFixture : public ::testing::Test {
 protected:
  explicit ScriptFixture(const std::string& machine_ini = "") : machine_(machine_ini) {
    ScriptControl::SetHost(&host);
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    Load("");
  }
  ~ScriptFixture() override {
    std::vector<CStdString> stale;
    ScriptControl::takeQueue(stale);
    ScriptControl::SetHost(nullptr);
    Load("", false);
  }

  // Writes the script as C:\Script\test.cgf and initialises the engine with it.
  bool Load(const std::string& text, bool with_extension = true) {
    engine_test::WriteHostFile(machine_.host("Script/test.cgf"), text);
    return ScriptControl::Initialize(&app, with_extension ? &extension : nullptr,
                                     "C:\\Script\\test.cgf");
  }
  // Parses the section and runs the queue.
  bool Run(const CStdString& section, ScriptWindow* window = nullptr) {
    ScriptControl::parseSection(section);
    return ScriptControl::RunScript(window);
  }
  std::vector<CStdString> Queue(const CStdString& section) {
    std::vector<CStdString> queue;
    ScriptControl::parseSection(section);
    ScriptControl::takeQueue(queue);
    return queue;
  }
  std::string Log() const { return machine_.Log(); }
  bool LogHas(const std::string& text) const { return machine_.LogHas(text); }

  engine_test::MachineWithLog machine_;
  FakeHost host;
  FakeApplication app{host};
  FakeExtension extension{host, app};
};

}  // namespace script_test
