// The Windows command-line rules: how the program is found in a command line and how the rest
// splits into arguments.
#include <algorithm>

#include "platform/environment.h"
#include "platform/machine.h"
#include "platform/modules.h"
#include "process_internal.h"

namespace platform::process {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool HasFolder(std::string_view name) {
  return name.find_first_of("\\/:") != std::string_view::npos;
}

// ".exe" for a last component without an extension.
std::string WithExe(std::string_view name) {
  size_t slash = name.find_last_of("\\/:");
  std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  std::string out(name);
  if (last.find('.') == std::string_view::npos) out += ".exe";
  return out;
}

std::string Join(const std::string& folder, std::string_view file) {
  if (!folder.empty() && paths::IsSeparator(folder.back())) return folder + std::string(file);
  return folder + "\\" + std::string(file);
}

std::vector<std::string> SearchFolders() {
  const MachineInfo& m = Machine();
  std::vector<std::string> folders = {modules::ProgramFolder(), paths::CurrentDirectory(),
                                      m.SystemDir(), m.WindowsDir() + "\\system", m.WindowsDir()};
  std::string path = environment::Get("Path").value_or("");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = std::min(path.find(';', start), path.size());
    std::string entry = path.substr(start, end - start);
    entry.erase(std::remove(entry.begin(), entry.end(), '"'), entry.end());
    size_t first = entry.find_first_not_of(" \t");
    size_t last = entry.find_last_not_of(" \t");
    if (first != std::string::npos)
      folders.push_back(environment::Expand(entry.substr(first, last - first + 1)));
    start = end + 1;
  }
  return folders;
}

bool IsFile(const std::string& path, paths::Resolved* out) {
  paths::Resolved r;
  if (paths::Resolve(path, &r) != 0 || !r.exists || r.is_directory) return false;
  *out = r;
  return true;
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> args;
  size_t i = 0;
  const size_t n = text.size();
  while (true) {
    while (i < n && IsBlank(text[i])) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !IsBlank(text[i]))) {
      if (text[i] == '\\') {
        size_t count = 0;
        while (i < n && text[i] == '\\') ++count, ++i;
        if (i < n && text[i] == '"') {
          arg.append(count / 2, '\\');
          if (count % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(count, '\\');
        }
        continue;
      }
      if (text[i] == '"') {
        if (quoted && i + 1 < n && text[i + 1] == '"') {
          arg += '"';  // "" inside quotes
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += text[i++];
    }
    args.push_back(std::move(arg));
  }
  return args;
}

std::string FirstToken(std::string_view command_line, std::string_view* rest) {
  size_t i = 0;
  while (i < command_line.size() && IsBlank(command_line[i])) ++i;
  std::string token;
  if (i < command_line.size() && command_line[i] == '"') {
    size_t close = command_line.find('"', i + 1);
    if (close == std::string_view::npos) {
      token = command_line.substr(i + 1);
      if (rest) *rest = command_line.substr(command_line.size());
    } else {
      token = command_line.substr(i + 1, close - i - 1);
      if (rest) *rest = command_line.substr(close + 1);
    }
    return token;
  }
  size_t end = i;
  while (end < command_line.size() && !IsBlank(command_line[end])) ++end;
  if (rest) *rest = command_line.substr(end);
  return std::string(command_line.substr(i, end - i));
}

bool SearchProgram(std::string_view name, paths::Resolved* out) {
  if (name.empty()) return false;
  std::string file = WithExe(name);
  if (HasFolder(name)) return IsFile(file, out);
  for (const std::string& folder : SearchFolders())
    if (IsFile(Join(folder, file), out)) return true;
  return false;
}

DWORD FindProgram(std::string_view command_line, Program* out) {
  size_t i = 0;
  while (i < command_line.size() && IsBlank(command_line[i])) ++i;
  if (i >= command_line.size()) return ERROR_FILE_NOT_FOUND;
  if (command_line[i] == '"') {
    std::string_view rest;
    std::string token = FirstToken(command_line, &rest);
    if (!SearchProgram(token, &out->file)) return ERROR_FILE_NOT_FOUND;
    out->rest = rest;
    return 0;
  }
  // Unquoted: each run up to a blank in turn, then the whole line.
  size_t pos = i;
  while (true) {
    size_t blank = pos;
    while (blank < command_line.size() && !IsBlank(command_line[blank])) ++blank;
    std::string_view candidate = command_line.substr(i, blank - i);
    if (SearchProgram(candidate, &out->file)) {
      out->rest = command_line.substr(blank);
      return 0;
    }
    if (blank >= command_line.size()) break;
    pos = blank;
    while (pos < command_line.size() && IsBlank(command_line[pos])) ++pos;
    if (pos >= command_line.size()) break;
  }
  return ERROR_FILE_NOT_FOUND;
}

}  // namespace platform::process
