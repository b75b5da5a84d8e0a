// A utilities machine for the usage recorder and data retriever tests: the demo settings (or a
// variant), the trace switch, the stand-ins' control values and their record files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "utilities_machine.h"
#include "windows.h"

namespace usage_testing {

using utilities_testing::kDriverFolder;
using utilities_testing::UtilitiesMachine;

// The demo product's names of the outside modules (the settings DLL's values).
inline constexpr const char* kPortalLibrary = "farrowpt.dll";
inline constexpr const char* kRecorderFile = "zarndrec.dll";
inline constexpr const char* kRetrieverDll = "zarnpart.dll";
inline constexpr const char* kVorxDll = "zarnvorx.dll";
inline constexpr const char* kResourceDll = "zarnures.dll";

inline void SetValue(const char* path, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
  RegCloseKey(key);
}
inline void SetNumber(const char* path, const char* name, DWORD value) {
  SetValue(path, name, REG_DWORD, &value, sizeof value);
}
inline void SetText(const char* path, const char* name, const std::string& value) {
  SetValue(path, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

class UsageMachine : public UtilitiesMachine {
 public:
  // `settings`: the built settings module to install as zarnjswr.dll; "" for none.
  explicit UsageMachine(const std::string& settings = "zarnjswr",
                        const std::string& machine_ini = "")
      : UtilitiesMachine(machine_ini) {
    if (!settings.empty()) Install(settings, "zarnjswr.dll");
  }

  // Every trace entry goes to c:\zarngui.log.
  static void TraceToLog() { SetTraceSwitch(1); }
  static std::string TraceLog() { return TraceLogText(); }

  // A file of that Windows path (its folder made), holding `content`.
  static void WriteFile(const std::string& windows_path, const std::string& content = "") {
    const std::filesystem::path host = Host(windows_path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << content;
  }

  // A program file at that Windows path that the machine can start (it exits at once).
  static void WriteProgram(const std::string& windows_path) {
    WriteFile(windows_path, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(Host(windows_path), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }

  // The lines that a stand-in wrote into its record file at the machine root.
  static std::vector<std::string> Record(const char* file) {
    return platform::records::ReadLines(platform::MachineRoot() / file);
  }
  static bool HasRecord(const char* file) {
    return std::filesystem::exists(platform::MachineRoot() / file);
  }
};

}  // namespace usage_testing
