// The help record file: appended whole under a lock by every process that asks for help, read
// back by tests.
#include "platform/help_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/clock.h"
#include "platform/machine.h"

namespace platform::help {
namespace {

std::string Escape(const std::string& value) {
  std::string out;
  for (unsigned char c : value) {
    if (c == '%' || c < 0x20 || c == 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescape(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size() && HexDigit(value[i + 1]) >= 0 &&
        HexDigit(value[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(value[i + 1]) * 16 + HexDigit(value[i + 2]));
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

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

std::string IsoTime(std::int64_t unix_ms) {
  std::time_t seconds = static_cast<std::time_t>(unix_ms / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(unix_ms % 1000));
  return text;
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
  std::string line = Format(r) + "\n";
  EnsureMachine();
  int fd = open(RecordPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = flock(fd, LOCK_EX) == 0;
  size_t done = 0;
  while (ok && done < line.size()) {
    ssize_t wrote = write(fd, line.data() + done, line.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0)
      ok = false;
    else
      done += static_cast<size_t>(wrote);
  }
  flock(fd, LOCK_UN);
  close(fd);
  return ok;
}

std::vector<HelpRecord> Read(std::vector<std::string>* problems) {
  std::vector<HelpRecord> records;
  std::ifstream in(RecordPath(), std::ios::binary);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    HelpRecord r;
    if (Parse(line, &r))
      records.push_back(std::move(r));
    else if (problems)
      problems->push_back("line " + std::to_string(number) + ": not a help record");
  }
  return records;
}

}  // namespace platform::help
