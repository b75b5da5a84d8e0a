// Record files in the machine root (launches, help calls, sounds, shell calls): one line per
// event, tab-separated key=value fields, appended whole under a lock by every process of the
// machine and read back by tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::records {

// Writes '%', control characters and the characters of `also` as %XX, so that a value fits in
// one field of one line.
std::string Escape(std::string_view value, std::string_view also = "");
std::string Unescape(std::string_view value);

// "0x0000002A": a number as the records write flags, codes and handles, `digits` wide at least.
std::string Hex(std::uint64_t value, int digits = 8);
// A whole unsigned number (decimal, or hexadecimal after 0x) up to `limit`; false for anything
// else, a sign included.
bool ParseNumber(std::string_view text, std::uint64_t limit, std::uint64_t* value);
// A whole decimal number that may be negative (a time in milliseconds since 1970).
bool ParseSigned(std::string_view text, std::int64_t* value);

// One field of a record line: its key and its value as written (still escaped).
struct Field {
  std::string_view key;
  std::string_view value;
};
// The key=value fields of one line, split at tabs; empty fields (two tabs in a row, a tab at the
// end) are passed over. Nothing when a field has no '=' or an empty key: the line is no record.
// The views point into `line`.
std::optional<std::vector<Field>> SplitFields(std::string_view line);

// Appends `line` and a newline under an exclusive lock, so that the lines of several processes
// never mix. False when the file cannot be written.
bool AppendLine(const std::filesystem::path& file, const std::string& line);
// The lines of a record file; none when it does not exist.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// The records a file holds, parsed line by line; a line that does not parse is skipped and
// reported in `problems` as "line N: not a <what>".
template <class Record, class Parse>
std::vector<Record> ReadRecords(const std::filesystem::path& file, Parse parse, const char* what,
                                std::vector<std::string>* problems) {
  std::vector<Record> records;
  int number = 0;
  for (const std::string& line : ReadLines(file)) {
    ++number;
    if (line.empty()) continue;
    Record r;
    if (parse(line, &r))
      records.push_back(std::move(r));
    else if (problems)
      problems->push_back("line " + std::to_string(number) + ": not a " + what);
  }
  return records;
}

// "2026-12-26T05:10:00.123Z" for milliseconds since 1970.
std::string IsoTime(std::int64_t unix_ms);

}  // namespace platform::records
