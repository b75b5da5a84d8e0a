// A machine for the maintenance windows' tests: the assistant's stand-ins and the settings
// variant the test names put on it (the utilities DLL this program runs linked in under its
// Windows name), the trace switch on, and the assistant window's stand-in for printer "Office".
// The assistant DLL reads its trace switch and keeps its settings module from its load on; this
// program has the DLL's objects linked in, so the machine makes them afresh as a load would,
// and again when it goes, so that nothing of one machine stays for the next.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "assistant/qwa_globals.h"
#include "assistant_globals.h"
#include "assistant/qwa_services.h"
#include "maintenance_host/maintenance_host.h"
#include "maintenance_host/maintenance_machine.h"
#include "platform/machine_root.h"
#include "platform/paths.h"
#include "platform/records/record_file.h"
#include "platform/testing/test_machine.h"
#include "platform/testing/ui_testing.h"
#include "utilities_machine.h"
#include "winreg.h"

namespace maintenance_testing {

using maintenance_host::kDriverFolder;
using maintenance_host::MaintenanceHost;

struct MachineParts {
  std::string settings = "zarnjswr";
  std::string resources = "zarnlres";
  std::string bitmaps = "zarnlbmp";
  std::string machine_ini;
};

class MaintenanceMachine {
 public:
  explicit MaintenanceMachine(const MachineParts& parts = {}) : machine_(parts.machine_ini) {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&QvxProduct::GetProductPrefix), &info);
    maintenance_host::MaintenanceMachineOptions options;
    options.utilities_dll = info.dli_fname;
    options.outside_dir = QVX_OUTSIDE_DIR;
    options.settings = parts.settings;
    options.resources = parts.resources;
    options.bitmaps = parts.bitmaps;
    std::string why;
    EXPECT_TRUE(maintenance_host::InstallMaintenance(options, &why)) << why;
    utilities_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnutil.dll").c_str());
    EXPECT_NE(utilities_, nullptr);
    SetTraceSwitch();
    platform::ui::ClearMessageBoxes();
    g_bScanBackAlignment = 0;
    RemakeGlobals();
    host_ = std::make_unique<MaintenanceHost>();
  }
  ~MaintenanceMachine() {
    host_.reset();
    g_bScanBackAlignment = 0;
    RemakeGlobals();
    platform::ui::ClearMessageBoxes();
    if (utilities_) ::FreeLibrary(utilities_);
  }
  MaintenanceMachine(const MaintenanceMachine&) = delete;
  MaintenanceMachine& operator=(const MaintenanceMachine&) = delete;

  MaintenanceHost& host() { return *host_; }

  static std::filesystem::path Host(const std::string& windows_path) {
    platform::paths::Resolved resolved;
    EXPECT_EQ(platform::paths::Resolve(windows_path, &resolved), 0u) << windows_path;
    return resolved.host;
  }
  // The trace entries so far, without their time stamps and type tags.
  static std::vector<std::string> Trace() {
    std::ifstream in(Host("c:\\zarngui.log"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return utilities_testing::TraceEntries(text, {"(char)", "(int)", "(DWORD)"});
  }
  // The lines of a record file at the machine root.
  static std::vector<std::string> Record(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(platform::MachineRoot() / name);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  static void SetTraceSwitch() {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD on = 1;
    ::RegSetValueExA(key, "GUILOG", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
    ::RegCloseKey(key);
  }

  platform::testing::TestMachine machine_;
  HMODULE utilities_ = nullptr;
  std::unique_ptr<MaintenanceHost> host_;
};

}  // namespace maintenance_testing
