// The help record: the machine has no help viewer, so every WinHelp and HtmlHelp call is one
// line in "help.txt" at the machine root, where a test reads which file was opened how.
//
// A line is tab-separated key=value fields in this order:
//   time=2026-12-26T04:30:00.000Z unix_ms=<ms> api=WinHelpA pid=<pid> window=0x<HWND>
//   file=<help file as given> command=0x<command> data=0x<data> [text=<the string data points at>]
// `text` is there for the commands whose data is a string (HELP_KEY, HELP_PARTIALKEY,
// HELP_COMMAND; HH_DISPLAY_TOPIC and HH_DISPLAY_INDEX with a string). In values '%', tab, CR,
// LF and the other control characters are written as %XX. Lines are appended whole under a
// file lock, so that calls from several processes never mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::help {

struct HelpRecord {
  std::string time;          // ISO 8601 UTC with milliseconds, on the platform's clock
  std::int64_t unix_ms = 0;  // the same as milliseconds since 1970
  std::string api;           // "WinHelpA" or "HtmlHelpA"
  DWORD pid = 0;
  std::uint64_t window = 0;  // the caller's window handle as a number
  std::string file;          // the help file (HtmlHelp: with its "::/topic" or ">window" part)
  DWORD command = 0;         // HELP_CONTEXT, HELP_QUIT ... or HH_DISPLAY_TOPIC ...
  std::uint64_t data = 0;    // dwData as a number
  std::string text;          // the string dwData points at, for the commands that take one
};

// Where the record is: <machine root>/help.txt.
std::filesystem::path RecordPath();
// Appends one call; false when the file cannot be written.
bool Append(const HelpRecord& record);
// Every call recorded on the machine, oldest first. Lines that are not records are skipped and
// described in `problems`.
std::vector<HelpRecord> Read(std::vector<std::string>* problems = nullptr);

// One record as its line (without the newline), and back; false for a line that is no record.
std::string Format(const HelpRecord& record);
bool Parse(const std::string& line, HelpRecord* record);

}  // namespace platform::help
