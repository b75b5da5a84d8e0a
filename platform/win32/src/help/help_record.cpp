// The help record file: appended whole under a lock by every process that asks for help, read
// back by tests.
#include "platform/records/help_record.h"

#include <unistd.h>

#include "platform/testing/clock.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::help {
namespace {

using records::Escape;
using records::Hex;
using records::IsoTime;
using records::ParseNumber;
using records::Unescape;

}  // namespace

std::filesystem::path RecordPath() {
  return MachineRoot() / "help.txt";
}

std::string Format(const HelpRecord& r) {
  std::string time = r.time.empty() ? IsoTime(r.unix_ms) : r.time;
  std::string line = "time=" + Escape(time) + "\tunix_ms=" + std::to_string(r.unix_ms) +
                     "\tapi=" + Escape(r.api) + "\tpid=" + std::to_string(r.pid) +
                     "\twindow=" + Hex(r.window, 16) + "\tfile=" + Escape(r.file) +
                     "\tcommand=" + Hex(r.command, 8) + "\tdata=" + Hex(r.data, 16);
  if (!r.text.empty()) line += "\ttext=" + Escape(r.text);
  return line;
}

bool Parse(const std::string& line, HelpRecord* out) {
  HelpRecord r;
  bool has_api = false, has_file = false, has_command = false;
  const auto fields = records::SplitFields(line);
  if (!fields) return false;
  for (const auto& [key, raw] : *fields) {
    std::string value = Unescape(raw);
    std::uint64_t number = 0;
    if (key == "time") {
      r.time = value;
    } else if (key == "unix_ms") {
      if (!records::ParseSigned(value, &r.unix_ms)) return false;
    } else if (key == "api") {
      r.api = value;
      has_api = true;
    } else if (key == "pid" || key == "command") {
      if (!ParseNumber(value, 0xFFFFFFFFull, &number)) return false;
      (key == "pid" ? r.pid : r.command) = static_cast<DWORD>(number);
      has_command = has_command || key == "command";
    } else if (key == "window" || key == "data") {
      if (!ParseNumber(value, ~0ull, &number)) return false;
      (key == "window" ? r.window : r.data) = number;
    } else if (key == "file") {
      r.file = value;
      has_file = true;
    } else if (key == "text") {
      r.text = value;
    }  // a field this reader does not know is passed over
  }
  if (!has_api || !has_file || !has_command) return false;
  *out = std::move(r);
  return true;
}

bool Append(const HelpRecord& record) {
  HelpRecord r = record;
  if (r.unix_ms == 0) r.unix_ms = clock::UnixTimeMs();
  if (r.time.empty()) r.time = IsoTime(r.unix_ms);
  if (r.pid == 0) r.pid = static_cast<DWORD>(getpid());
  EnsureMachine();
  return records::AppendLine(RecordPath(), Format(r));
}

std::vector<HelpRecord> Read(std::vector<std::string>* problems) {
  return records::ReadRecords<HelpRecord>(RecordPath(), Parse, "help record", problems);
}

}  // namespace platform::help
