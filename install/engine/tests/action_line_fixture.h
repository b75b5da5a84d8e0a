// Helpers of the install actions' tests: the fields of an action line, and a machine whose
// uninstall log is fresh and records under the component "Comp".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/actions/action.h"
#include "engine/foundation/restart_handling.h"
#include "engine/logs/uninstall_log.h"
#include "engine_test_util.h"
#include "log_test_util.h"

namespace action_test {

// The fields after the keyword, cut at every comma (the tests' lines hold no quotes).
inline ActionParams Fields(const std::string& line) {
  ActionParams fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    fields.emplace_back(line.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// An action made from a line; the fields must have been consumed.
template <class ActionClass>
std::unique_ptr<ActionClass> Make(const std::string& line) {
  ActionParams fields = Fields(line);
  auto action = std::make_unique<ActionClass>(fields);
  EXPECT_TRUE(fields.empty()) << line;
  return action;
}

// An action made from its fields, which it must consume.
template <class ActionClass>
std::unique_ptr<ActionClass> Make(ActionParams params) {
  auto action = std::make_unique<ActionClass>(params);
  EXPECT_TRUE(params.empty());
  return action;
}

// Makes the action of its fields and performs it once.
template <class ActionClass>
bool Perform(ActionParams params) {
  return Make<ActionClass>(std::move(params))->Perform();
}

// Makes the action of a line and performs it once.
template <class ActionClass>
bool Perform(const std::string& line) {
  return Make<ActionClass>(line)->Perform();
}

class ActionMachine : public engine_test::MachineWithLog {
 public:
  explicit ActionMachine(const std::string& machine_ini = "") : MachineWithLog(machine_ini) {
    GetUninstallLog().mCurrentComponent = "Comp";
  }
  // What the actions recorded: every section of the uninstall log with its items.
  std::string Recorded() const { return log_test::Dump(GetUninstallLog()); }
  // How often a text occurs in the debug log.
  int LogCount(const std::string& text) const {
    const std::string log = Log();
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
};

}  // namespace action_test
