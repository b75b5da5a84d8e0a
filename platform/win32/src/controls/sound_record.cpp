// The sound record file, appended under a lock by every process that plays a sound.
#include "platform/sound_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/machine.h"

namespace platform::sound {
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

std::string Unescape(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size()) {
      char hex[3] = {value[i + 1], value[i + 2], 0};
      char* end = nullptr;
      long c = std::strtol(hex, &end, 16);
      if (end && !*end) {
        out += static_cast<char>(c);
        i += 2;
        continue;
      }
    }
    out += value[i];
  }
  return out;
}

bool ParseLine(const std::string& line, SoundRecord* out) {
  SoundRecord r;
  bool has_api = false;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find('\t', start);
    if (end == std::string::npos) end = line.size();
    std::string field = line.substr(start, end - start);
    start = end + 1;
    size_t eq = field.find('=');
    if (eq == std::string::npos) return false;
    std::string key = field.substr(0, eq), value = Unescape(field.substr(eq + 1));
    char* stop = nullptr;
    if (key == "unix_ms") {
      r.unix_ms = std::strtoll(value.c_str(), &stop, 10);
    } else if (key == "tick") {
      r.tick = std::strtoull(value.c_str(), &stop, 10);
    } else if (key == "api") {
      r.api = value;
      has_api = true;
    } else if (key == "pid") {
      r.pid = static_cast<DWORD>(std::strtoul(value.c_str(), &stop, 10));
    } else if (key == "sound") {
      r.sound = value;
    } else if (key == "file") {
      r.file = value;
    } else if (key == "flags") {
      r.flags = static_cast<DWORD>(std::strtoul(value.c_str(), &stop, 16));
    } else if (key == "length_ms") {
      r.length_ms = static_cast<DWORD>(std::strtoul(value.c_str(), &stop, 10));
    } else if (key == "result") {
      r.result = value == "1";
    }
  }
  if (!has_api) return false;
  *out = r;
  return true;
}

}  // namespace

std::filesystem::path RecordPath() {
  return MachineRoot() / "sounds.txt";
}

bool Append(const SoundRecord& r) {
  char flags[16];
  std::snprintf(flags, sizeof flags, "0x%08X", static_cast<unsigned>(r.flags));
  std::string line = "unix_ms=" + std::to_string(r.unix_ms) + "\ttick=" + std::to_string(r.tick) +
                     "\tapi=" + Escape(r.api) + "\tpid=" + std::to_string(r.pid) +
                     "\tsound=" + Escape(r.sound) + "\tfile=" + Escape(r.file) +
                     "\tflags=" + flags + "\tlength_ms=" + std::to_string(r.length_ms) +
                     "\tresult=" + (r.result ? "1" : "0") + "\n";
  int fd = ::open(RecordPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::flock(fd, LOCK_EX);
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::flock(fd, LOCK_UN);
  ::close(fd);
  return ok;
}

std::vector<SoundRecord> Read() {
  std::vector<SoundRecord> out;
  std::ifstream in(RecordPath(), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    SoundRecord r;
    if (ParseLine(line, &r)) out.push_back(r);
  }
  return out;
}

}  // namespace platform::sound
