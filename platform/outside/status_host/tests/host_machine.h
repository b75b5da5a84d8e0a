// A machine for the host's tests: the status window put on it from the build, and pswhost
// run on it as a program of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "status_host/host_test_machine.h"
#include "status_host/status_host.h"
#include "status_host/status_machine.h"

namespace host_testing {

using status_host::Lines;

inline status_host::BuiltModules Built() {
  status_host::BuiltModules built;
  built.status_dll = QVX_STATUS_DLL;
  built.utilities_dll = QVX_UTILITIES_DLL;
  built.outside_dir = QVX_OUTSIDE_DIR;
  return built;
}

class HostMachine : public status_host::HostTestMachine {
 public:
  // `settings`: the settings stand-in the product has (a variant of zarnjswr).
  explicit HostMachine(bool with_status_dll = true, const std::string& settings = "zarnjswr")
      : HostTestMachine(QVX_PSWHOST, "pswhost.err") {
    status_host::StatusMachineOptions options;
    options.install_status_dll = with_status_dll;
    options.settings = settings;
    std::string why;
    EXPECT_TRUE(status_host::InstallStatusWindow(Built(), options, &why)) << why;
  }

  // The host's record, line by line.
  static std::vector<std::string> Record() {
    return platform::records::ReadLines(platform::MachineRoot() / status_host::kHostRecord);
  }
};

}  // namespace host_testing
