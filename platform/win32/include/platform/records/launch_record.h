// The launch record: every program that CreateProcess, CreateProcessAsUser or ShellExecute
// started on the machine, one line each in "launches.txt" at the machine root, so that a test
// can read what was started with which command line.
//
// A line is tab-separated key=value fields in this order (later fields only when they apply):
//   time=2026-12-26T03:22:37.123Z unix_ms=<ms> api=CreateProcessA parent=<pid> pid=<pid>
//   program=<Windows path> command=<command line as given> folder=<current folder of the child>
//   flags=0x<creation flags> startup=0x<STARTUPINFO dwFlags> show=<wShowWindow>
//   [user=<name>] [desktop=<lpDesktop>] [title=<lpTitle>] [verb=<verb>] [file=<file>]
// In values, '%', tab, CR, LF and the other control characters are written as %XX. Lines are
// appended whole under a file lock, so that starts from several processes never mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "windef.h"

namespace platform::launches {

struct LaunchRecord {
  std::string time;          // ISO 8601 UTC with milliseconds, on the platform's clock
  std::int64_t unix_ms = 0;  // the same as milliseconds since 1970
  std::string api;           // "CreateProcessA", "CreateProcessAsUserA", "ShellExecuteExA" ...
  DWORD parent_pid = 0;
  DWORD pid = 0;
  std::string program;       // the program's full Windows path
  std::string command_line;  // as the caller gave it (ShellExecute: the one it built)
  std::string folder;        // the child's current folder
  DWORD flags = 0;           // creation flags
  DWORD startup_flags = 0;   // STARTUPINFO dwFlags
  WORD show = 0;             // STARTUPINFO wShowWindow
  std::string user;          // CreateProcessAsUser: the token's user
  std::string desktop;
  std::string title;
  std::string verb;  // ShellExecute: the verb ("open") and the file it was given
  std::string file;
  std::map<std::string, std::string> extra;  // fields this reader does not know
};

// Where the record is: <machine root>/launches.txt.
std::filesystem::path RecordPath();
// Appends one start; false when the file cannot be written.
bool Append(const LaunchRecord& record);
// Every start recorded on the machine, oldest first. Lines that are not records are skipped
// and described in `problems`.
std::vector<LaunchRecord> Read(std::vector<std::string>* problems = nullptr);

// One record as its line (without the newline), and back; false for a line that is no record.
std::string Format(const LaunchRecord& record);
bool Parse(const std::string& line, LaunchRecord* record);

}  // namespace platform::launches
