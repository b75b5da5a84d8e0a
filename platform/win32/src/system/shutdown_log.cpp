// restart.log: one line per shutdown request, tab-separated name=value fields, with tabs,
// line breaks and backslashes in values written as \t, \n, \r and \\.
#include "platform/machine_root.h"
#include "platform/records/record_file.h"
#include "platform/records/shutdown.h"

namespace platform::shutdown {
namespace {

// Turns a Request into one line of the log and back. Format escapes the text fields so that no
// value can hold a tab or line break that would split the line, and Parse undoes this with
// Unescape after the line has been cut into fields. Record appends a line and Requests reads them
// back through Parse, both on the file LogPath names. A new field has to be added to Format and
// Parse alike to survive the round trip.
std::string Escape(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Reverses Escape. An unknown escape or a lone backslash at the end gives false, and `out` then
// holds only the part decoded so far.
bool Unescape(std::string_view value, std::string* out) {
  out->clear();
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      *out += value[i];
      continue;
    }
    // Steps onto the character after the backslash, and has to test for the end before the switch
    // reads it.
    if (++i == value.size()) return false;
    switch (value[i]) {
      case '\\':
        *out += '\\';
        break;
      case 't':
        *out += '\t';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

std::filesystem::path LogPath() {
  return MachineRoot() / "restart.log";
}

// Parse finds fields by name, so their order matters only to someone reading the log.
std::string Format(const Request& r) {
  return "function=" + Escape(r.function) + "\taction=" + Escape(r.action) +
         "\tforce=" + (r.force ? "1" : "0") + "\tflags=" + records::Hex(r.flags) +
         "\treason=" + records::Hex(r.reason) + "\ttimeout=" + std::to_string(r.timeout) +
         "\tcomputer=" + Escape(r.computer) + "\tmessage=" + Escape(r.message) +
         "\tpid=" + std::to_string(r.process_id);
}

// Works on a local Request, so a rejected line leaves the caller's untouched. Only function and
// action are required; other absent fields keep their defaults, and a repeated name takes its last
// value.
bool Parse(const std::string& line, Request* request) {
  Request r;
  bool has_function = false, has_action = false;
  const auto fields = records::SplitFields(line);
  if (!fields) return false;
  for (const auto& [name, raw] : *fields) {
    std::string value;
    if (!Unescape(raw, &value)) return false;
    std::uint64_t number = 0;
    if (name == "function") {
      // An empty value counts as missing, so the line is rejected at the end.
      r.function = value, has_function = !value.empty();
    } else if (name == "action") {
      r.action = value, has_action = !value.empty();
    } else if (name == "computer") {
      r.computer = value;
    } else if (name == "message") {
      r.message = value;
    } else if (name == "force" || name == "flags" || name == "reason" || name == "timeout" ||
               name == "pid") {
      // The limit is the largest DWORD, so the casts below cannot lose bits; a timeout of
      // 4294967296 rejects the whole line.
      if (!records::ParseNumber(value, 0xFFFFFFFFull, &number)) return false;
      if (name == "force")
        r.force = number != 0;
      else if (name == "flags")
        r.flags = static_cast<DWORD>(number);
      else if (name == "reason")
        r.reason = static_cast<DWORD>(number);
      else if (name == "timeout")
        r.timeout = static_cast<DWORD>(number);
      else
        r.process_id = static_cast<DWORD>(number);
    }
    // Fields this version does not know are passed over, so that older readers keep working.
  }
  if (!has_function || !has_action) return false;
  *request = std::move(r);
  return true;
}

bool Record(const Request& request) {
  return records::AppendLine(LogPath(), Format(request));
}

std::vector<Request> Requests() {
  return records::ReadRecords<Request>(LogPath(), Parse, "shutdown request", nullptr);
}

void Clear() {
  // The overload taking an error code does not throw, and the code is ignored, so clearing a log
  // that does not exist is harmless.
  std::error_code ec;
  std::filesystem::remove(LogPath(), ec);
}

}  // namespace platform::shutdown
