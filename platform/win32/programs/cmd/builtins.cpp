// The built-in commands that work on the interpreter itself: ECHO, REM, SET, CALL, GOTO, EXIT,
// SHIFT, CD, SETLOCAL and ENDLOCAL, PAUSE, TYPE, and the few that change nothing here.
#include <cstdlib>
#include <cstring>

#include "interpreter.h"
#include "platform/environment.h"
#include "wincrt.h"

namespace cmd {
namespace {

std::string Trim(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

}  // namespace

bool Interpreter::Builtin(const std::string& name, const std::string& args,
                          const std::string& whole, bool* handled) {
  *handled = true;
  if (name == "echo") return Echo(args);
  if (name == "rem") return true;
  if (name == "set") return Set(args);
  if (name == "call") return Call(args);
  if (name == "goto") {
    if (!InBatch()) return true;  // GOTO outside a batch file does nothing
    return Goto(Trim(args));
  }
  if (name == "exit") return Exit(args);
  if (name == "shift") return Shift(args);
  if (name == "cd" || name == "chdir") return ChangeDirectory(args);
  if (name == "setlocal") return SetLocal();
  if (name == "endlocal") return EndLocal();
  if (name == "pause") return Pause();
  if (name == "type") return Type(args);
  if (name == "del" || name == "erase") return Delete(args);
  if (name == "rd" || name == "rmdir") return RemoveDirectory(args);
  if (name == "md" || name == "mkdir") return MakeDirectory(args);
  if (name == "copy") return Copy(args);
  if (name == "move") return Move(args);
  if (name == "ren" || name == "rename") return Rename(args);
  if (name == "cls" || name == "title" || name == "color" || name == "prompt" || name == "verify" ||
      name == "break")
    return true;
  if (name == "ver") {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    Out("");
    Out("Microsoft Windows [Version " + std::to_string(version.dwMajorVersion) + "." +
        std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber) + "]");
    return true;
  }
  *handled = false;
  return false;
}

bool Interpreter::Echo(const std::string& args) {
  // The character after ECHO only separates; "\x01" marks the ECHO. forms, whose text is all.
  std::string text = args.empty() ? "" : args.substr(1);
  if (!args.empty() && args[0] == '\x01') {
    Out(text);
    return true;
  }
  std::string word = Lower(Trim(text));
  if (word.empty()) {
    Out(echo_ ? "ECHO is on." : "ECHO is off.");
  } else if (word == "on" || word == "off") {
    echo_ = word == "on";
  } else {
    Out(text);
  }
  return true;
}

bool Interpreter::Set(const std::string& raw) {
  std::string args = Trim(raw);
  if (args.empty()) {
    for (const auto& [name, value] : platform::environment::All()) Out(name + "=" + value);
    return true;
  }
  if (Lower(args).rfind("/p", 0) == 0) {
    std::string rest = Trim(args.substr(2));
    size_t eq = rest.find('=');
    if (eq == std::string::npos || eq == 0) {
      Error("The syntax of the command is incorrect.");
      errorlevel_ = 1;
      return false;
    }
    std::fputs(rest.substr(eq + 1).c_str(), stdout);
    std::fflush(stdout);
    char line[8192];
    if (!std::fgets(line, sizeof line, stdin)) {
      errorlevel_ = 1;
      return false;
    }
    std::string value = line;
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    SetEnvironmentVariableA(rest.substr(0, eq).c_str(), value.c_str());
    return true;
  }
  if (Lower(args).rfind("/a", 0) == 0) {
    Error("SET /A is not supported here.");
    errorlevel_ = 1;
    return false;
  }
  // SET "NAME=value" takes what is inside the quotes (to the last one).
  if (args[0] == '"') {
    size_t last = args.find_last_of('"');
    args = last > 0 ? args.substr(1, last - 1) : args.substr(1);
  }
  size_t eq = args.find('=');
  if (eq == std::string::npos) {
    bool any = false;
    for (const auto& [name, value] : platform::environment::All()) {
      if (name.size() >= args.size() && EqualNoCase(name.substr(0, args.size()), args)) {
        Out(name + "=" + value);
        any = true;
      }
    }
    if (!any) {
      Error("Environment variable " + args + " not defined");
      errorlevel_ = 1;
    }
    return any;
  }
  if (eq == 0) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  std::string name = args.substr(0, eq);
  std::string value = args.substr(eq + 1);
  if (raw.find('"') == std::string::npos || Trim(raw)[0] != '"') {
    // Without the quotes the value runs to the end as written (trailing blanks too).
    size_t start = raw.find_first_not_of(" \t");
    std::string plain = raw.substr(start);
    value = plain.substr(plain.find('=') + 1);
  }
  SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
  return true;
}

bool Interpreter::Call(const std::string& raw) {
  std::string args = Trim(raw);
  if (args.empty()) return true;
  if (args[0] == ':') {
    // CALL :label runs this batch file from the label as a batch of its own.
    Frame* frame = Current();
    if (!frame) {
      Error("Invalid attempt to call batch label outside of batch script.");
      errorlevel_ = 1;
      return false;
    }
    size_t end = args.find_first_of(" \t");
    std::string label = args.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    std::string rest = end == std::string::npos ? "" : args.substr(end);
    Frame sub;
    sub.path = frame->path;
    sub.lines = frame->lines;
    sub.next = 0;
    sub.args.push_back(":" + label);
    for (const std::string& word : SplitWords(rest)) sub.args.push_back(word);
    size_t start = rest.find_first_not_of(" \t");
    sub.all_args = start == std::string::npos ? "" : rest.substr(start);
    if (CallTooDeep()) return false;
    size_t depth = frames_.size();
    frames_.push_back(std::move(sub));
    if (!Goto(label)) {
      frames_.resize(depth);
      for (Frame& f : frames_) f.ended = false;  // CALL to a missing label ends nothing
      stop_line_ = false;
      return false;
    }
    RunFrames(depth);
    stop_line_ = false;
    return errorlevel_ == 0;
  }
  size_t end = 0;
  std::string name;
  if (args[0] == '"') {
    end = args.find('"', 1);
    end = end == std::string::npos ? args.size() : end + 1;
  } else {
    end = args.find_first_of(" \t");
    if (end == std::string::npos) end = args.size();
  }
  name = args.substr(0, end);
  bool handled = false;
  std::string lower = Lower(name);
  std::string rest = args.substr(end);
  bool ok = Builtin(lower, rest, args, &handled);
  if (handled) return ok;
  return RunExternal(name, args, true);
}

bool Interpreter::Exit(const std::string& raw) {
  std::vector<std::string> words = SplitWords(raw);
  bool batch_only = !words.empty() && EqualNoCase(words[0], "/b");
  if (batch_only) words.erase(words.begin());
  DWORD code = errorlevel_;
  if (!words.empty()) code = static_cast<DWORD>(std::strtol(words[0].c_str(), nullptr, 10));
  if (batch_only && InBatch()) {
    // Leaves the innermost batch file (or CALL :label), which sets ERRORLEVEL.
    frames_.back().ended = true;
    errorlevel_ = code;
    stop_line_ = true;
    return code == 0;
  }
  exit_requested_ = true;
  exit_code_ = code;
  errorlevel_ = code;
  return code == 0;
}

bool Interpreter::Shift(const std::string& args) {
  Frame* frame = Current();
  if (!frame) return true;
  std::string word = Trim(args);
  if (word.size() == 3 && word[0] == '/' && word[1] >= '0' && word[1] <= '8') {
    // SHIFT /n keeps %0 to %(n-1).
    size_t from = static_cast<size_t>(word[1] - '0');
    if (from < frame->args.size()) frame->args.erase(frame->args.begin() + from);
    return true;
  }
  ++frame->shift;
  return true;
}

bool Interpreter::ChangeDirectory(const std::string& raw) {
  std::string args = Trim(raw);
  if (Lower(args).rfind("/d", 0) == 0) args = Trim(args.substr(2));
  args = Unquote(args);
  if (args.empty()) {
    char folder[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
    Out(std::string(folder, n < MAX_PATH ? n : 0));
    return true;
  }
  if (!SetCurrentDirectoryA(args.c_str())) {
    Error("The system cannot find the path specified.");
    errorlevel_ = 1;
    return false;
  }
  return true;
}

bool Interpreter::SetLocal() {
  char folder[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
  saved_.emplace_back(platform::environment::All(), std::string(folder, n < MAX_PATH ? n : 0));
  if (Frame* frame = Current()) ++frame->setlocal_depth;
  return true;
}

bool Interpreter::EndLocal() {
  if (saved_.empty()) return true;
  auto [variables, folder] = std::move(saved_.back());
  saved_.pop_back();
  if (Frame* frame = Current(); frame && frame->setlocal_depth) --frame->setlocal_depth;
  for (const auto& [name, value] : platform::environment::All()) {
    bool kept = false;
    for (const auto& [old_name, old_value] : variables) kept = kept || EqualNoCase(old_name, name);
    if (!kept) SetEnvironmentVariableA(name.c_str(), nullptr);
  }
  for (const auto& [name, value] : variables) SetEnvironmentVariableA(name.c_str(), value.c_str());
  if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
  return true;
}

bool Interpreter::Pause() {
  std::fputs("Press any key to continue . . . ", stdout);
  std::fflush(stdout);
  std::fgetc(stdin);
  Out("");
  return true;
}

bool Interpreter::Type(const std::string& args) {
  bool ok = true;
  for (const std::string& word : SplitWords(args)) {
    std::string path = Unquote(word);
    std::FILE* file = wincrt::fopen(path.c_str(), "rb");
    if (!file) {
      Error("The system cannot find the file specified.");
      errorlevel_ = 1;
      ok = false;
      continue;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) std::fwrite(buffer, 1, n, stdout);
    std::fclose(file);
  }
  return ok;
}

}  // namespace cmd
