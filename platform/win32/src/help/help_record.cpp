// The help record file: appended whole under a lock by every process that asks for help, read
// back by tests.
#include "platform/records/help_record.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/testing/clock.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::help {
namespace {

using records::Escape;
using records::IsoTime;
using records::Unescape;

std::string Hex(std::uint64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%0*llX", width, static_cast<unsigned long long>(value));
  return text;
}

bool ParseNumber(const std::string& text, std::uint64_t limit, std::uint64_t* out) {
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (errno || *end || v > limit) return false;
  *out = v;
  return true;
}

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
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find('\t', start);
    if (end == std::string::npos) end = line.size();
    std::string field = line.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    size_t eq = field.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    std::string key = field.substr(0, eq);
    std::string value = Unescape(field.substr(eq + 1));
    std::uint64_t number = 0;
    if (key == "time") {
      r.time = value;
    } else if (key == "unix_ms") {
      errno = 0;
      char* stop = nullptr;
      r.unix_ms = std::strtoll(value.c_str(), &stop, 10);
      if (errno || *stop || value.empty()) return false;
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
