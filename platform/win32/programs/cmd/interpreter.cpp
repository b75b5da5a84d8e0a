// Running command lines and batch files: the frames of CALL, GOTO and labels, the joins, IF,
// redirections, and the programs that a command names (started with CreateProcess, waited for,
// their exit code the new ERRORLEVEL).
#include "interpreter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/wildcards.h"
#include "wincrt.h"

namespace cmd {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The standard streams of a command with its redirections, put back when the command ends.
// The programs it starts inherit them.
class Redirect {
 public:
  bool Apply(const std::vector<Redirection>& redirections, std::string* failed) {
    for (const Redirection& r : redirections) {
      int fd = -1;
      if (r.to_fd >= 0) {
        fd = dup(r.to_fd);
      } else if (EqualNoCase(r.target, "nul") || EqualNoCase(r.target, "nul:")) {
        fd = open("/dev/null", r.fd == 0 ? O_RDONLY : O_WRONLY);
      } else {
        platform::paths::Resolved file;
        if (platform::paths::Resolve(r.target, &file) == 0 && !file.is_directory) {
          int flags = r.fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | (r.append ? O_APPEND : O_TRUNC);
          fd = open(file.host.c_str(), flags | O_CLOEXEC, 0644);
        }
      }
      if (fd < 0) {
        *failed = r.target;
        return false;
      }
      std::fflush(nullptr);
      if (saved_[r.fd] < 0) saved_[r.fd] = dup(r.fd);
      dup2(fd, r.fd);
      close(fd);
      if (r.fd == 0) clearerr(stdin);
    }
    return true;
  }
  ~Redirect() {
    std::fflush(nullptr);
    for (int fd = 0; fd < 3; ++fd) {
      if (saved_[fd] < 0) continue;
      dup2(saved_[fd], fd);
      close(saved_[fd]);
    }
    clearerr(stdin);
  }

 private:
  int saved_[3] = {-1, -1, -1};
};

std::vector<std::string> ReadLines(const std::string& path, bool* ok) {
  std::vector<std::string> lines;
  std::FILE* file = wincrt::fopen(path.c_str(), "rb");
  *ok = file != nullptr;
  if (!file) return lines;
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string LabelOf(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (IsBlank(line[i]) || line[i] == '@')) ++i;
  if (i >= line.size() || line[i] != ':') return "";
  ++i;
  size_t end = i;
  while (end < line.size() && !IsBlank(line[end]) && line[end] != '+' && line[end] != ':') ++end;
  return line.substr(i, end - i);
}

bool IsBatch(const std::string& path) {
  std::string lower = Lower(path);
  return lower.size() > 4 && (lower.compare(lower.size() - 4, 4, ".bat") == 0 ||
                              lower.compare(lower.size() - 4, 4, ".cmd") == 0);
}

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The first word of a command, which names it: quoted, or up to a blank or one of the
// characters that end a command's name.
std::string CommandName(const std::string& text, size_t* end) {
  size_t i = 0;
  while (i < text.size() && (IsBlank(text[i]) || text[i] == '@')) ++i;
  std::string name;
  if (i < text.size() && text[i] == '"') {
    size_t close = text.find('"', i + 1);
    if (close == std::string::npos) close = text.size();
    name = text.substr(i, close + 1 - i);
    *end = std::min(text.size(), close + 1);
    return name;
  }
  size_t j = i;
  while (j < text.size() && !IsBlank(text[j]) && !std::strchr(",;=(", text[j])) ++j;
  *end = j;
  return text.substr(i, j - i);
}

}  // namespace

bool EqualNoCase(const std::string& a, const std::string& b) {
  return Lower(a) == Lower(b);
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Unquote(const std::string& word) {
  std::string out;
  for (char c : word)
    if (c != '"') out += c;
  return out;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (IsBlank(c) || c == ',' || c == ';' || c == '=')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
      continue;
    }
    word += c;
    any = true;
  }
  if (any) words.push_back(word);
  return words;
}

void Interpreter::Out(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputs("\r\n", stdout);
}

void Interpreter::Error(const std::string& text) {
  std::fflush(stdout);
  std::fputs(text.c_str(), stderr);
  std::fputs("\r\n", stderr);
  std::fflush(stderr);
}

void Interpreter::ErrorOfSystem(DWORD error) {
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           error, 0, text, sizeof text, nullptr);
  std::string message(text, n);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  Error(message.empty() ? "Error " + std::to_string(error) : message);
}

bool Interpreter::Ask(const std::string& question) {
  std::fputs(question.c_str(), stdout);
  std::fflush(stdout);
  char answer[64];
  if (!std::fgets(answer, sizeof answer, stdin)) {
    Out("");
    return false;
  }
  char first = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[0])));
  return first == 'y' || first == 'a';
}

bool Interpreter::Execute(const Node& node) {
  if (exit_requested_ || stop_line_) return false;
  switch (node.kind) {
    case Node::kSimple:
      return ExecuteSimple(node);
    case Node::kBlock: {
      Redirect redirect;
      std::string failed;
      if (!redirect.Apply(node.redirections, &failed)) {
        Error("The system cannot find the path specified.");
        return false;
      }
      return node.left ? Execute(*node.left) : true;
    }
    case Node::kIf:
      return ExecuteIf(node);
    case Node::kSequence: {
      Execute(*node.left);
      if (exit_requested_ || stop_line_) return false;
      return Execute(*node.right);
    }
    case Node::kAnd:
      return Execute(*node.left) && !exit_requested_ && !stop_line_ && Execute(*node.right);
    case Node::kOr:
      return Execute(*node.left) || (!exit_requested_ && !stop_line_ && Execute(*node.right));
    case Node::kPipe: {
      // The left side runs first into a file that the right side then reads.
      std::FILE* buffer = std::tmpfile();
      if (!buffer) return false;
      {
        std::fflush(nullptr);
        int saved = dup(1);
        dup2(fileno(buffer), 1);
        Execute(*node.left);
        std::fflush(nullptr);
        dup2(saved, 1);
        close(saved);
      }
      std::rewind(buffer);
      std::fflush(nullptr);
      int saved = dup(0);
      dup2(fileno(buffer), 0);
      clearerr(stdin);
      bool ok = Execute(*node.right);
      dup2(saved, 0);
      close(saved);
      clearerr(stdin);
      std::fclose(buffer);
      return ok;
    }
  }
  return false;
}

bool Interpreter::ExecuteIf(const Node& node) {
  bool result = false;
  if (node.if_kind == "exist") {
    std::string path = Unquote(node.if_left);
    if (path.find_first_of("*?") != std::string::npos) {
      WIN32_FIND_DATAA found;
      HANDLE find = FindFirstFileA(path.c_str(), &found);
      result = find != INVALID_HANDLE_VALUE;
      if (result) FindClose(find);
    } else {
      result = !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
  } else if (node.if_kind == "defined") {
    result = platform::environment::Get(node.if_left).has_value();
  } else if (node.if_kind == "errorlevel") {
    result = static_cast<long>(static_cast<int>(errorlevel_)) >=
             std::strtol(node.if_left.c_str(), nullptr, 10);
  } else {
    std::string a = node.if_left, b = node.if_right;
    std::string op = Lower(node.if_op);
    if (op == "==") {
      result = node.if_ignore_case ? EqualNoCase(a, b) : a == b;
    } else {
      char* end_a = nullptr;
      char* end_b = nullptr;
      long na = std::strtol(a.c_str(), &end_a, 0), nb = std::strtol(b.c_str(), &end_b, 0);
      int order;
      if (!a.empty() && !b.empty() && !*end_a && !*end_b)
        order = na < nb ? -1 : na > nb ? 1 : 0;
      else
        order = node.if_ignore_case ? Lower(a).compare(Lower(b)) : a.compare(b);
      if (op == "equ")
        result = order == 0;
      else if (op == "neq")
        result = order != 0;
      else if (op == "lss")
        result = order < 0;
      else if (op == "leq")
        result = order <= 0;
      else if (op == "gtr")
        result = order > 0;
      else if (op == "geq")
        result = order >= 0;
      else {
        Error(node.if_op + " was unexpected at this time.");
        errorlevel_ = 255;
        return false;
      }
    }
  }
  if (node.if_not) result = !result;
  if (result) return node.left ? Execute(*node.left) : true;
  return node.right ? Execute(*node.right) : true;
}

bool Interpreter::ExecuteSimple(const Node& node) {
  std::string text = node.text;
  size_t i = 0;
  while (i < text.size() && (IsBlank(text[i]) || text[i] == '@')) ++i;
  text.erase(0, i);
  if (text.empty()) return true;
  if (text[0] == ':') return true;  // a label

  Redirect redirect;
  std::string failed;
  if (!redirect.Apply(node.redirections, &failed)) {
    Error("The system cannot find the path specified.");
    errorlevel_ = 1;
    return false;
  }

  size_t end = 0;
  std::string name = CommandName(text, &end);
  std::string lower = Lower(name);
  // ECHO. ECHO: ECHO/ ECHO( print what follows the mark; CD\ and CD.. are CD with an argument.
  for (const char* mark : {"echo.", "echo:", "echo/", "echo(", "echo\\", "echo["}) {
    if (lower.rfind(mark, 0) == 0) {
      std::string rest = text.substr(5);
      return Echo("\x01" + rest);
    }
  }
  if ((lower.rfind("cd\\", 0) == 0 || lower.rfind("cd..", 0) == 0) && lower.size() > 2) {
    return ChangeDirectory(text.substr(2));
  }
  std::string args = end < text.size() ? text.substr(end) : "";
  bool handled = false;
  bool ok = Builtin(lower, args, text, &handled);
  if (handled) return ok;
  return RunExternal(name, text, false);
}

std::optional<std::string> Interpreter::FindProgram(const std::string& given) {
  std::string name = Unquote(given);
  if (name.empty()) return std::nullopt;
  std::vector<std::string> extensions;
  std::string pathext = platform::environment::Get("PATHEXT").value_or(".COM;.EXE;.BAT;.CMD");
  for (const std::string& ext : SplitWords(pathext)) extensions.push_back(ext);
  size_t slash = name.find_last_of("\\/:");
  bool has_extension =
      name.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
  auto try_in = [&](const std::string& candidate) -> std::optional<std::string> {
    if (has_extension && IsFile(candidate)) return candidate;
    for (const std::string& ext : extensions)
      if (IsFile(candidate + ext)) return candidate + ext;
    return std::nullopt;
  };
  std::vector<std::string> folders;
  if (slash != std::string::npos) {
    folders.push_back("");
  } else {
    folders.push_back(".\\");
    std::string path = platform::environment::Get("PATH").value_or("");
    size_t start = 0;
    while (start <= path.size()) {
      size_t stop = path.find(';', start);
      if (stop == std::string::npos) stop = path.size();
      std::string folder = Unquote(path.substr(start, stop - start));
      if (!folder.empty()) folders.push_back(folder.back() == '\\' ? folder : folder + "\\");
      start = stop + 1;
    }
  }
  for (const std::string& folder : folders) {
    if (auto found = try_in(folder + name)) {
      char full[MAX_PATH * 4];
      DWORD n = GetFullPathNameA(found->c_str(), sizeof full, full, nullptr);
      return n && n < sizeof full ? std::string(full, n) : *found;
    }
  }
  return std::nullopt;
}

bool Interpreter::RunExternal(const std::string& name, const std::string& command_line,
                              bool as_call) {
  std::optional<std::string> program = FindProgram(name);
  if (!program) {
    std::string bare = Unquote(name);
    size_t slash = bare.find_last_of('\\');
    if (slash != std::string::npos && slash > 0 &&
        GetFileAttributesA(bare.substr(0, slash).c_str()) == INVALID_FILE_ATTRIBUTES &&
        !(slash == 2 && bare[1] == ':')) {
      Error("The system cannot find the path specified.");
      errorlevel_ = 3;
      return false;
    }
    if (dos_messages_)
      Error("Bad command or file name");
    else
      Error("'" + bare +
            "' is not recognized as an internal or external command,\r\n"
            "operable program or batch file.");
    errorlevel_ = 9009;
    return false;
  }
  size_t end = 0;
  CommandName(command_line, &end);
  std::string arguments = end < command_line.size() ? command_line.substr(end) : "";
  if (IsBatch(*program)) return StartBatch(*program, name, arguments, as_call);

  std::fflush(nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string line = command_line;
  while (!line.empty() && IsBlank(line.back())) line.pop_back();
  if (!CreateProcessA(program->c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    DWORD error = GetLastError();
    ErrorOfSystem(error);
    errorlevel_ = error;
    return false;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  errorlevel_ = code;
  return code == 0;
}

bool Interpreter::StartBatch(const std::string& path, const std::string& invoked_as,
                             const std::string& arguments, bool as_call) {
  bool ok = false;
  Frame frame;
  frame.lines = ReadLines(path, &ok);
  if (!ok) {
    Error("The batch file cannot be found.");
    errorlevel_ = 1;
    return false;
  }
  frame.path = path;
  frame.args.push_back(invoked_as);
  for (const std::string& word : SplitWords(arguments)) frame.args.push_back(word);
  size_t start = 0;
  while (start < arguments.size() && IsBlank(arguments[start])) ++start;
  frame.all_args = arguments.substr(start);
  // Without CALL a batch file that starts another one ends there: the new one takes its place.
  if (!as_call && !frames_.empty()) {
    frames_.back().ended = true;
    frames_.back().lines.clear();
    frames_.push_back(std::move(frame));
    stop_line_ = true;
    return true;  // the caller's loop runs it
  }
  if (CallTooDeep()) return false;
  size_t depth = frames_.size();
  frames_.push_back(std::move(frame));
  RunFrames(depth);
  stop_line_ = false;  // the caller's line goes on after a CALL
  return errorlevel_ == 0;
}

// Runs the frames above `depth` until they have all ended.
void Interpreter::RunFrames(size_t depth) {
  while (frames_.size() > depth && !exit_requested_) {
    Frame& frame = frames_.back();
    if (frame.ended || frame.next >= frame.lines.size()) {
      // Leaving a batch file undoes its SETLOCALs.
      size_t locals = frame.setlocal_depth;
      frames_.pop_back();
      for (size_t i = 0; i < locals; ++i) EndLocal();
      continue;
    }
    if (BudgetSpent()) break;
    std::string line = frame.lines[frame.next++];
    if (!LabelOf(line).empty() || line.find_first_not_of(" \t@") == std::string::npos) continue;
    std::string expanded = Expand(line, true);
    if (LineTooLong(expanded)) continue;
    // A block left open goes on on the following lines.
    bool open = false;
    NodePtr node = Parse(expanded, &open);
    while (open && frame.next < frame.lines.size()) {
      expanded += "\n" + Expand(frame.lines[frame.next++], true);
      node = Parse(expanded, &open);
    }
    size_t first = line.find_first_not_of(" \t");
    if (echo_ && line[first] != '@') {
      char folder[MAX_PATH];
      DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
      Out("");
      Out(std::string(folder, n < MAX_PATH ? n : 0) + ">" + expanded);
    }
    stop_line_ = false;
    if (node) Execute(*node);
  }
}

bool Interpreter::BudgetSpent() {
  if (line_budget_ == 0 || ++lines_run_ <= line_budget_) return false;
  exit_requested_ = true;
  return true;
}

bool Interpreter::CallTooDeep() {
  if (frames_.size() < kMaxCallDepth) return false;
  Out("******  B A T C H   R E C U R S I O N  exceeds STACK limits ******");
  Out("Recursion Count=" + std::to_string(frames_.size()) + ", Stack Usage=90 percent");
  Out("******       B A T C H   PROCESSING IS   A B O R T E D      ******");
  for (Frame& f : frames_) f.ended = true;
  stop_line_ = true;
  errorlevel_ = 1;
  return true;
}

bool Interpreter::LineTooLong(const std::string& line) {
  if (line.size() <= kMaxCommandLine) return false;
  Error("The command line is too long.");
  errorlevel_ = 1;
  return true;
}

bool Interpreter::RunLine(const std::string& line, bool in_batch) {
  stop_line_ = false;
  if (BudgetSpent() || LineTooLong(line)) return false;
  NodePtr node = Parse(line);
  if (!node) return true;
  return Execute(*node);
}

bool Interpreter::Goto(const std::string& target) {
  Frame* frame = Current();
  std::string label = Unquote(target);
  if (!label.empty() && label[0] == ':') label.erase(0, 1);
  size_t end = label.find_first_of(" \t");
  if (end != std::string::npos) label.erase(end);
  if (!frame) return false;
  if (EqualNoCase(label, "eof")) {
    frame->ended = true;
    stop_line_ = true;
    return true;
  }
  // The search starts after the GOTO and wraps round to the top, as cmd's does.
  size_t count = frame->lines.size();
  for (size_t k = 0; k < count; ++k) {
    size_t at = (frame->next + k) % count;
    if (EqualNoCase(LabelOf(frame->lines[at]), label)) {
      frame->next = at + 1;
      stop_line_ = true;
      return true;
    }
  }
  Error("The system cannot find the batch label specified - " + label);
  errorlevel_ = 1;
  // A missing label ends every batch file of this command.
  for (Frame& f : frames_) f.ended = true;
  return false;
}

int Interpreter::RunCommandLine(const std::string& line) {
  RunLine(Expand(line, false), false);
  RunFrames(0);
  return static_cast<int>(exit_requested_ ? exit_code_ : errorlevel_);
}

int Interpreter::RunInteractive() {
  char buffer[8192];
  while (!exit_requested_ && std::fgets(buffer, sizeof buffer, stdin)) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    RunLine(Expand(line, false), false);
    RunFrames(0);
  }
  return static_cast<int>(exit_requested_ ? exit_code_ : errorlevel_);
}

}  // namespace cmd
