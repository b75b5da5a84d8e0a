// The debug output record: what OutputDebugString sent, one line per call in "debug_output.txt"
// at the machine root, so that a test can read what a program told the debugger.
//
// A line is tab-separated key=value fields:
//   unix_ms=<ms> pid=<pid> tid=<thread id> text=<the string as sent>
// The text has '%', tab, CR, LF and the other control characters written as %XX, so a string
// with line feeds stays one record. Lines are appended whole under a file lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::debug_output {

struct DebugOutputRecord {
  std::int64_t unix_ms = 0;
  DWORD pid = 0;
  DWORD tid = 0;
  std::string text;
};

std::filesystem::path RecordPath();
bool Append(const DebugOutputRecord& record);
// Every string sent on the machine, oldest first; lines that are no record are passed over.
std::vector<DebugOutputRecord> Read();
// The texts alone, in order.
std::vector<std::string> Texts();

}  // namespace platform::debug_output
