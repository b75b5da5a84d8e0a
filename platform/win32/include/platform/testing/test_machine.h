// A fresh machine in a temporary folder for one test: the process runs on it while the object
// lives (the programs it starts get it as WINROOT), and the folder is removed afterwards. The
// clock is real and no fault is pending when it is made and again when it ends, whatever the
// test before or the test itself left. A machine-reset hook that throws as it moves fails the
// test with what it threw (a program without GoogleTest defines
// QVX_TEST_MACHINE_WITHOUT_GTEST and keeps the line on stderr).
#pragma once

#ifndef QVX_TEST_MACHINE_WITHOUT_GTEST
#include <gtest/gtest.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/testing/clock.h"
#include "platform/testing/faults.h"

namespace platform::testing {

class TestMachine {
 public:
  // `machine_ini` (when not empty) is written as machine.ini before the machine is first used;
  // otherwise the default machine is set up.
  explicit TestMachine(const std::string& machine_ini = "") {
    clock::SetManual(false);
    ClearFaults();
    std::string pattern = (std::filesystem::temp_directory_path() / "qvxmachine.XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    root_ = made ? std::filesystem::path(made) : std::filesystem::path(pattern);
    old_root_ = MachineRoot();
    if (!machine_ini.empty()) std::ofstream(root_ / "machine.ini", std::ios::binary) << machine_ini;
    SetMachineRoot(root_);
    ReportResetFailures();
    EnsureMachine();
  }
  ~TestMachine() {
    clock::SetManual(false);
    ClearFaults();
    SetMachineRoot(old_root_);
    ReportResetFailures();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // The host path of a drive's folder, e.g. drive('C') / "WINDOWS".
  std::filesystem::path drive(char letter) const {
    return root_ / "drives" / std::string(1, static_cast<char>(std::tolower(letter)));
  }

 private:
  static void ReportResetFailures() {
    for (const std::string& failure : TakeMachineResetFailures()) {
#ifndef QVX_TEST_MACHINE_WITHOUT_GTEST
      ADD_FAILURE() << failure;
#else
      (void)failure;  // on stderr already
#endif
    }
  }

  std::filesystem::path root_;
  std::filesystem::path old_root_;
};

}  // namespace platform::testing
