// The sound record file, appended under a lock by every process that plays a sound.
#include "platform/records/sound_record.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::sound {
namespace {

using records::Escape;
using records::Unescape;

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
                     "\tresult=" + (r.result ? "1" : "0");
  return records::AppendLine(RecordPath(), line);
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
