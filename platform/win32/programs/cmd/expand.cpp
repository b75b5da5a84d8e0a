// %variable% expansion, the batch arguments %0 to %9 and %*, and their ~ modifiers (%~dp0 ...).
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "interpreter.h"
#include "platform/environment.h"

namespace cmd {
namespace {

// The variables cmd makes up when the environment does not have them.
std::optional<std::string> Dynamic(const std::string& name, DWORD errorlevel) {
  if (EqualNoCase(name, "ERRORLEVEL")) return std::to_string(static_cast<int>(errorlevel));
  if (EqualNoCase(name, "CD")) {
    char folder[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
    return n && n < MAX_PATH ? std::string(folder, n) : std::string();
  }
  if (EqualNoCase(name, "RANDOM")) return std::to_string(std::rand() % 32768);
  if (EqualNoCase(name, "CMDCMDLINE")) return std::string(GetCommandLineA());
  return std::nullopt;
}

}  // namespace

std::string Interpreter::ExpandArgument(const std::string& modifiers, size_t index, bool tilde) {
  Frame* frame = Current();
  std::string arg;
  if (frame) {
    size_t at = index == 0 ? 0 : index + frame->shift;
    if (at < frame->args.size()) arg = frame->args[at];
  }
  if (modifiers.empty() && !tilde) return arg;
  std::string bare = Unquote(arg);
  std::string parts = Lower(modifiers);
  if (parts.find_first_of("fdpnx") == std::string::npos || bare.empty()) return bare;
  std::string full = bare;
  if (index == 0 && frame) {
    full = frame->path;
  } else {
    char buffer[MAX_PATH * 4];
    DWORD n = GetFullPathNameA(bare.c_str(), sizeof buffer, buffer, nullptr);
    if (n && n < sizeof buffer) full.assign(buffer, n);
  }
  if (parts.find_first_of("dpnx") == std::string::npos) return full;  // f alone
  size_t slash = full.find_last_of('\\');
  std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  std::string drive = folder.size() >= 2 && folder[1] == ':' ? folder.substr(0, 2) : "";
  std::string path = folder.substr(drive.size());
  std::string out;
  if (parts.find('d') != std::string::npos) out += drive;
  if (parts.find('p') != std::string::npos) out += path;
  if (parts.find('n') != std::string::npos) out += stem;
  if (parts.find('x') != std::string::npos) out += ext;
  return out;
}

std::string Interpreter::Expand(const std::string& text, bool in_batch) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 >= text.size()) {
      if (!in_batch) out += c;  // a lone % at the end of a batch line is dropped
      continue;
    }
    char next = text[i + 1];
    if (in_batch) {
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (std::isdigit(static_cast<unsigned char>(next))) {
        out += ExpandArgument("", static_cast<size_t>(next - '0'));
        ++i;
        continue;
      }
      if (next == '*') {
        if (Frame* frame = Current()) out += frame->all_args;
        ++i;
        continue;
      }
      if (next == '~') {
        size_t j = i + 2;
        while (j < text.size() && std::strchr("fdpnxsatzFDPNXSATZ", text[j]) && text[j]) ++j;
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
          out += ExpandArgument(text.substr(i + 2, j - i - 2), static_cast<size_t>(text[j] - '0'),
                                true);
          i = j;
          continue;
        }
      }
    }
    size_t close = text.find('%', i + 1);
    if (close == std::string::npos) {
      if (!in_batch) out += c;
      continue;
    }
    std::string name = text.substr(i + 1, close - i - 1);
    std::optional<std::string> value = platform::environment::Get(name);
    if (!value) value = Dynamic(name, errorlevel_);
    if (value) {
      out += *value;
      i = close;
    } else if (in_batch) {
      i = close;  // an undefined variable is nothing in a batch file
    } else {
      out += c;  // and stays as written on a command line
    }
  }
  return out;
}

}  // namespace cmd
