// cmd.exe (and command.com on 9x machines): "cmd [/Q] [/D] [/E:ON] [/V:ON] [/S] /C <command>"
// runs the command (a batch file among them) and ends with its exit code; /K runs it and goes
// on reading commands; with neither, the commands come from the standard input.
#include <cctype>
#include <string>

#include "interpreter.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text after the program's own name in the command line.
std::string AfterProgram(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i < line.size() && line[i] == '"') {
    size_t close = line.find('"', i + 1);
    return close == std::string::npos ? "" : line.substr(close + 1);
  }
  while (i < line.size() && !IsBlank(line[i]) && line[i] != '/') ++i;
  return line.substr(i);
}

// cmd's rule for the quotes of the command after /C: they stay only when there are exactly two,
// nothing special stands between them, there is a blank between them and they name a program;
// otherwise the first quote and the last one go (and with /S always).
std::string CommandQuotes(const std::string& command, bool strip) {
  size_t start = 0;
  while (start < command.size() && IsBlank(command[start])) ++start;
  if (start >= command.size() || command[start] != '"') return command.substr(start);
  size_t last = command.find_last_of('"');
  if (!strip) {
    size_t quotes = 0;
    for (char c : command) quotes += c == '"';
    std::string inside = command.substr(start + 1, last - start - 1);
    if (quotes == 2 && inside.find_first_of("&<>()@^|") == std::string::npos &&
        inside.find_first_of(" \t") != std::string::npos) {
      DWORD attributes = GetFileAttributesA(inside.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return command.substr(start);
    }
  }
  if (last == start) return command.substr(start + 1);
  return command.substr(start + 1, last - start - 1) + command.substr(last + 1);
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (size_t i = 0; i < end.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
      return false;
  return true;
}

}  // namespace

int main() {
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  cmd::Interpreter interpreter(EndsWithNoCase(program, "command.com"));

  std::string rest = AfterProgram(GetCommandLineA());
  bool strip = false;
  enum { kNone, kRun, kKeep } mode = kNone;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    if (i + 1 >= rest.size() || rest[i] != '/') break;
    char option = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[i + 1])));
    size_t end = i + 2;
    while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '/' && rest[end] != '"') ++end;
    if (option == 'c' || option == 'k') {
      mode = option == 'c' ? kRun : kKeep;
      rest = rest.substr(i + 2);
      break;
    }
    if (option == 'q') interpreter.SetEcho(false);
    if (option == 's') strip = true;
    i = end;  // /D /E:ON /V:ON /A /U /T:fg change nothing here
  }
  // ExitProcess: ERRORLEVELs such as 9009 are wider than a Linux exit status.
  if (mode == kNone) ExitProcess(static_cast<UINT>(interpreter.RunInteractive()));
  int code = interpreter.RunCommandLine(CommandQuotes(rest, strip));
  if (mode == kKeep && !interpreter.exit_requested()) code = interpreter.RunInteractive();
  ExitProcess(static_cast<UINT>(code));
}
