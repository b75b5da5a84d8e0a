// What the settings tests share: a utilities machine with the trace switch on, the settings and
// configuration stand-ins installed where the system finds them, the preload INI file, and the
// trace entries and configuration-DLL calls read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "utilities_machine.h"
#include "windows.h"

namespace product_testing {

// Where the system finds the configuration DLL by its plain name.
inline constexpr const char* kConfigDLLPath = "C:\\WINDOWS\\system32\\zarncfg.dll";
// The demo product's preload file (IDO_PLC_FILENAME in the system folder) and its section.
inline constexpr const char* kPreloadPath = "C:\\WINDOWS\\system32\\qvxpreld.ini";
inline constexpr const char* kPreloadSection = "Quorvex Preload";

class SettingsTest : public ::testing::Test {
 protected:
  explicit SettingsTest(const std::string& machine_ini = "") : machine_(machine_ini) {
    SetGuiLog(1);
  }

  // Installs a settings module (a variant of the settings DLL stand-in) under `name`.
  // A module put in place of another is a new file, never the old one rewritten.
  static void InstallSettings(const std::string& built = "zarnjswr",
                              const std::string& name = "zarnjswr.dll") {
    std::filesystem::remove(utilities_testing::UtilitiesMachine::Host(
        std::string(utilities_testing::kDriverFolder) + "\\" + name));
    utilities_testing::UtilitiesMachine::Install(built, name);
  }
  static void InstallConfig(const std::string& built = "zarncfg",
                            const std::string& path = kConfigDLLPath) {
    std::filesystem::remove(utilities_testing::UtilitiesMachine::Host(path));
    utilities_testing::UtilitiesMachine::Install(built, path);
  }
  // Writes the preload INI file with `content` as it is.
  static void WritePreload(const std::string& content) {
    std::ofstream(utilities_testing::UtilitiesMachine::Host(kPreloadPath), std::ios::binary)
        << content;
  }

  static void SetGuiLog(DWORD value) { utilities_testing::UtilitiesMachine::SetTraceSwitch(value); }

  // The trace entries written so far, without their time stamps, and text entries without
  // their "(char)" tag (RawTrace keeps it).
  static std::vector<std::string> Trace() {
    return utilities_testing::TraceEntries(utilities_testing::UtilitiesMachine::TraceLogText(),
                                           {"(char)"});
  }
  static std::vector<std::string> RawTrace() {
    return utilities_testing::TraceEntries(utilities_testing::UtilitiesMachine::TraceLogText());
  }
  // Forgets the entries so far, so that a test sees only those of the call it makes next.
  static void ClearTrace() {
    std::filesystem::remove(utilities_testing::UtilitiesMachine::TraceLogPath());
  }
  static std::string LastTrace() {
    const std::vector<std::string> entries = Trace();
    return entries.empty() ? std::string() : entries.back();
  }
  static bool Traced(const std::string& entry) {
    for (const std::string& line : Trace())
      if (line == entry) return true;
    return false;
  }

  // The calls the configuration DLL stand-in recorded, one "item=... buffer=..." line each.
  static std::vector<std::string> ConfigCalls() {
    return platform::records::ReadLines(platform::MachineRoot() / "config_calls.txt");
  }
  static void ClearConfigCalls() {
    std::filesystem::remove(platform::MachineRoot() / "config_calls.txt");
  }

  utilities_testing::UtilitiesMachine machine_;
};

}  // namespace product_testing
