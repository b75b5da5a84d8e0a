// restart.log: one line per shutdown request, tab-separated name=value fields, with tabs,
// line breaks and backslashes in values written as \t, \n, \r and \\.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/machine_root.h"
#include "platform/records/shutdown.h"

namespace platform::shutdown {
namespace {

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

bool Unescape(const std::string& value, std::string* out) {
  out->clear();
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      *out += value[i];
      continue;
    }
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

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

bool Number(const std::string& text, DWORD* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (*end || v > 0xFFFFFFFFull || text[0] == '-') return false;
  *value = static_cast<DWORD>(v);
  return true;
}

}  // namespace

std::filesystem::path LogPath() {
  return MachineRoot() / "restart.log";
}

std::string Format(const Request& r) {
  return "function=" + Escape(r.function) + "\taction=" + Escape(r.action) +
         "\tforce=" + (r.force ? "1" : "0") + "\tflags=" + Hex(r.flags) +
         "\treason=" + Hex(r.reason) + "\ttimeout=" + std::to_string(r.timeout) +
         "\tcomputer=" + Escape(r.computer) + "\tmessage=" + Escape(r.message) +
         "\tpid=" + std::to_string(r.process_id);
}

bool Parse(const std::string& line, Request* request) {
  Request r;
  bool has_function = false, has_action = false;
  size_t start = 0;
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    std::string field = line.substr(start, tab == std::string::npos ? tab : tab - start);
    start = tab == std::string::npos ? line.size() + 1 : tab + 1;
    size_t eq = field.find('=');
    if (eq == std::string::npos) return false;
    std::string name = field.substr(0, eq), value;
    if (!Unescape(field.substr(eq + 1), &value)) return false;
    DWORD number = 0;
    if (name == "function") {
      r.function = value, has_function = !value.empty();
    } else if (name == "action") {
      r.action = value, has_action = !value.empty();
    } else if (name == "computer") {
      r.computer = value;
    } else if (name == "message") {
      r.message = value;
    } else if (name == "force" || name == "flags" || name == "reason" || name == "timeout" ||
               name == "pid") {
      if (!Number(value, &number)) return false;
      if (name == "force")
        r.force = number != 0;
      else if (name == "flags")
        r.flags = number;
      else if (name == "reason")
        r.reason = number;
      else if (name == "timeout")
        r.timeout = number;
      else
        r.process_id = number;
    }
    // Fields this version does not know are passed over, so that older readers keep working.
  }
  if (!has_function || !has_action) return false;
  *request = std::move(r);
  return true;
}

bool Record(const Request& request) {
  std::string line = Format(request) + "\n";
  int fd = ::open(LogPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  return ok;
}

std::vector<Request> Requests() {
  std::vector<Request> out;
  std::ifstream in(LogPath(), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Request r;
    if (Parse(line, &r)) out.push_back(std::move(r));
  }
  return out;
}

void Clear() {
  std::error_code ec;
  std::filesystem::remove(LogPath(), ec);
}

}  // namespace platform::shutdown
