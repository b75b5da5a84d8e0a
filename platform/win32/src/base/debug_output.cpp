// OutputDebugStringA over the machine's debug output record. It sits with the machine's base,
// below the kernel, so that every layer can tell the debugger what it does not model.
#include "platform/records/debug_output.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

#include "debugapi.h"
#include "platform/testing/clock.h"
#include "platform/machine_root.h"
#include "platform/records/record_file.h"

namespace platform::debug_output {
namespace {

bool ParseLine(const std::string& line, DebugOutputRecord* out) {
  DebugOutputRecord r;
  bool has_text = false;
  const auto fields = records::SplitFields(line);
  if (!fields) return false;
  for (const auto& [key, raw] : *fields) {
    const std::string value = records::Unescape(raw);
    if (key == "unix_ms") {
      r.unix_ms = std::strtoll(value.c_str(), nullptr, 10);
    } else if (key == "pid") {
      r.pid = static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (key == "tid") {
      r.tid = static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (key == "text") {
      r.text = value;
      has_text = true;
    }
  }
  if (!has_text) return false;
  *out = std::move(r);
  return true;
}

}  // namespace

std::filesystem::path RecordPath() {
  return MachineRoot() / "debug_output.txt";
}

bool Append(const DebugOutputRecord& r) {
  const std::string line = "unix_ms=" + std::to_string(r.unix_ms) +
                           "\tpid=" + std::to_string(r.pid) + "\ttid=" + std::to_string(r.tid) +
                           "\ttext=" + records::Escape(r.text);
  return records::AppendLine(RecordPath(), line);
}

std::vector<DebugOutputRecord> Read() {
  return records::ReadRecords<DebugOutputRecord>(RecordPath(), ParseLine, "debug output record",
                                                 nullptr);
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (DebugOutputRecord& r : Read()) texts.push_back(std::move(r.text));
  return texts;
}

}  // namespace platform::debug_output

extern "C" void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (!lpOutputString) return;
  platform::debug_output::DebugOutputRecord r;
  r.unix_ms = platform::clock::UnixTimeMs();
  // GetCurrentProcessId and GetCurrentThreadId, which live a layer up.
  r.pid = static_cast<DWORD>(::getpid());
  r.tid = static_cast<DWORD>(::syscall(SYS_gettid));
  r.text = lpOutputString;
  // What the debugger would have shown is lost when the record cannot be written, as on a
  // machine without a debugger.
  platform::debug_output::Append(r);
}

extern "C" BOOL WINAPI IsDebuggerPresent() {
  return FALSE;
}
