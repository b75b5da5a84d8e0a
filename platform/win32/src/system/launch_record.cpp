// The launch record file: appended whole under a lock by every process that starts a program,
// read back by tests.
#include "platform/records/launch_record.h"

#include "platform/testing/clock.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::launches {
namespace {

using records::Escape;
using records::Hex;
using records::IsoTime;
using records::Unescape;

}  // namespace

std::filesystem::path RecordPath() {
  return MachineRoot() / "launches.txt";
}

std::string Format(const LaunchRecord& r) {
  std::int64_t ms = r.unix_ms;
  std::string time = r.time.empty() ? IsoTime(ms) : r.time;
  std::string line = "time=" + Escape(time) + "\tunix_ms=" + std::to_string(ms) +
                     "\tapi=" + Escape(r.api) + "\tparent=" + std::to_string(r.parent_pid) +
                     "\tpid=" + std::to_string(r.pid) + "\tprogram=" + Escape(r.program) +
                     "\tcommand=" + Escape(r.command_line) + "\tfolder=" + Escape(r.folder) +
                     "\tflags=" + Hex(r.flags) + "\tstartup=" + Hex(r.startup_flags) +
                     "\tshow=" + std::to_string(r.show);
  auto optional = [&](const char* key, const std::string& value) {
    if (!value.empty()) line += std::string("\t") + key + "=" + Escape(value);
  };
  optional("user", r.user);
  optional("desktop", r.desktop);
  optional("title", r.title);
  optional("verb", r.verb);
  optional("file", r.file);
  for (const auto& [key, value] : r.extra) optional(key.c_str(), value);
  return line;
}

bool Parse(const std::string& line, LaunchRecord* out) {
  LaunchRecord r;
  bool has_api = false, has_command = false;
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
    } else if (key == "parent" || key == "pid" || key == "flags" || key == "startup" ||
               key == "show") {
      if (!records::ParseNumber(value, 0xFFFFFFFFull, &number)) return false;
      if (key == "parent") r.parent_pid = static_cast<DWORD>(number);
      if (key == "pid") r.pid = static_cast<DWORD>(number);
      if (key == "flags") r.flags = static_cast<DWORD>(number);
      if (key == "startup") r.startup_flags = static_cast<DWORD>(number);
      if (key == "show") r.show = static_cast<WORD>(number);
    } else if (key == "program") {
      r.program = value;
    } else if (key == "command") {
      r.command_line = value;
      has_command = true;
    } else if (key == "folder") {
      r.folder = value;
    } else if (key == "user") {
      r.user = value;
    } else if (key == "desktop") {
      r.desktop = value;
    } else if (key == "title") {
      r.title = value;
    } else if (key == "verb") {
      r.verb = value;
    } else if (key == "file") {
      r.file = value;
    } else {
      r.extra[std::string(key)] = value;
    }
  }
  if (!has_api || !has_command) return false;
  *out = std::move(r);
  return true;
}

bool Append(const LaunchRecord& record) {
  LaunchRecord r = record;
  if (r.unix_ms == 0) r.unix_ms = clock::UnixTimeMs();
  if (r.time.empty()) r.time = IsoTime(r.unix_ms);
  return records::AppendLine(RecordPath(), Format(r));
}

std::vector<LaunchRecord> Read(std::vector<std::string>* problems) {
  return records::ReadRecords<LaunchRecord>(RecordPath(), Parse, "launch record", problems);
}

}  // namespace platform::launches
