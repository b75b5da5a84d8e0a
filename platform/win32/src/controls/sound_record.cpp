// The sound record file, appended under a lock by every process that plays a sound.
#include "platform/records/sound_record.h"

#include <cstdlib>

#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::sound {
namespace {

using records::Escape;
using records::Unescape;

// Builds the record in a local and copies it out only on success, so a rejected line leaves *out
// untouched. Just the api field is required: other absent fields keep their defaults, unknown keys
// are skipped, and the last of a repeated key wins.
bool ParseLine(const std::string& line, SoundRecord* out) {
  SoundRecord r;
  bool has_api = false;
  const auto fields = records::SplitFields(line);
  if (!fields) return false;
  for (const auto& [key, raw] : *fields) {
    const std::string value = Unescape(raw);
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
      // Read as base 16 because Append writes this field with records::Hex; the other numbers are
      // decimal.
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

// The key names and number bases must stay in step with ParseLine, which reads these lines back.
// Text fields go through Escape here and Unescape there. A bool is written as 1 or 0, and anything
// but 1 reads as false.
bool Append(const SoundRecord& r) {
  std::string line =
      "unix_ms=" + std::to_string(r.unix_ms) + "\ttick=" + std::to_string(r.tick) +
      "\tapi=" + Escape(r.api) + "\tpid=" + std::to_string(r.pid) + "\tsound=" + Escape(r.sound) +
      "\tfile=" + Escape(r.file) + "\tflags=" + records::Hex(r.flags) +
      "\tlength_ms=" + std::to_string(r.length_ms) + "\tresult=" + (r.result ? "1" : "0");
  return records::AppendLine(RecordPath(), line);
}

std::vector<SoundRecord> Read() {
  // Lines are turned into records by ParseLine, so one without an api field yields no record.
  return records::ReadRecords<SoundRecord>(RecordPath(), ParseLine, "sound record", nullptr);
}

}  // namespace platform::sound
