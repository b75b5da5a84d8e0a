// What the trace writer's tests share: a utilities machine on the manual clock at a known
// moment, the GUILOG switch, the log file c:\zarngui.log, and a trace writer whose building
// blocks and switches a test can reach.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "platform/testing/clock.h"
#include "platform/records/debug_output.h"
#include "platform/testing/faults.h"
#include "platform/testing/ui_testing.h"
#include "utilities/spy.h"
#include "utilities_machine.h"
#include "windows.h"

namespace spy_testing {

// 2026-03-05 14:07:09 UTC; the default machine keeps UTC.
inline constexpr std::int64_t kMoment = 1772719629000;
inline constexpr const char* kStamp = "14:07:09 <March 05, 2026>";

// CSpy with its building blocks and switches in reach.
class OpenSpy : public CSpy {
 public:
  using CSpy::AddTimeStamp;
  using CSpy::AddToBuffer;
  using CSpy::AddToBufferBase16;
  using CSpy::DisplayMsgBox;
  using CSpy::GetTimeStamp;
  using CSpy::m_bAnyOutput;
  using CSpy::m_bDebugOutput;
  using CSpy::m_bLogFile;
  using CSpy::m_bLogFileOpen;
  using CSpy::m_bMsgBox;
  using CSpy::m_strBuffer;
  using CSpy::m_strLogPath;
  using CSpy::WriteBuffer;
  using CSpy::WriteLogfile;
  using CSpy::WriteOutputString;

  std::string Buffer() const { return m_strBuffer.str(); }
};

class SpyTest : public ::testing::Test {
 protected:
  explicit SpyTest(const std::string& machine_ini = "") : machine_(machine_ini) {
    platform::ui::ClearMessageBoxes();
  }
  ~SpyTest() override {
    platform::ClearFaults();
    platform::ui::ClearMessageBoxes();
  }

  // GUILOG as a 32-bit number, or as any type and bytes.
  static void SetGuiLog(DWORD value) { utilities_testing::UtilitiesMachine::SetTraceSwitch(value); }
  static void SetGuiLogBytes(DWORD type, const std::string& bytes) {
    utilities_testing::UtilitiesMachine::SetTraceSwitchBytes(type, bytes);
  }
  static void MakeKeyWithoutSwitch() {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
  }

  std::filesystem::path LogPath() const {
    return utilities_testing::UtilitiesMachine::TraceLogPath();
  }
  bool LogExists() const { return std::filesystem::exists(LogPath()); }
  // The log file's bytes; empty when there is none.
  std::string LogText() const { return utilities_testing::UtilitiesMachine::TraceLogText(); }
  static std::string Entry(const std::string& body) { return std::string(kStamp) + "  " + body; }

  utilities_testing::UtilitiesMachine machine_;
  platform::clock::ManualClock clock_{kMoment};  // after the machine, which resets the clock
};

}  // namespace spy_testing
