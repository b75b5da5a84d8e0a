// The command interpreter of cmd.exe (and command.com): batch files and command lines in the
// subset that setup programs and restart batches use, run over the platform's files,
// environment and processes.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "windows.h"

namespace cmd {

// One parsed piece of a command line: a simple command, a parenthesised block, an "if", or
// commands joined by & && || and |.
struct Node;
using NodePtr = std::unique_ptr<Node>;

struct Redirection {
  int fd = 1;          // 0, 1 or 2
  std::string target;  // a Windows path or "nul"; empty when `to_fd` is used
  int to_fd = -1;      // 2>&1
  bool append = false;
};

struct Node {
  enum Kind { kSimple, kBlock, kIf, kSequence, kAnd, kOr, kPipe } kind = kSimple;
  std::string text;  // kSimple: the command with its arguments (escapes and redirections gone)
  std::vector<Redirection> redirections;  // kSimple and kBlock
  // kIf: the condition's words as written.
  bool if_not = false, if_ignore_case = false;
  std::string if_kind;  // "exist", "defined", "errorlevel", "compare"
  std::string if_left, if_op, if_right;
  NodePtr left, right;  // kIf: then and else; joins: both sides; kBlock: left
};

// The longest command line Windows runs, and the CALL depth at which it gives up.
inline constexpr size_t kMaxCommandLine = 8191;
inline constexpr size_t kMaxCallDepth = 200;

// A batch file being run: its lines, where it is, and its arguments (%0 to %9, %*).
struct Frame {
  std::string path;                // full Windows path of the batch file
  std::vector<std::string> lines;  // without line ends
  size_t next = 0;                 // the line to run next
  std::vector<std::string> args;   // args[0] is %0 as called
  std::string all_args;            // %*: what followed %0, as written
  size_t shift = 0;
  size_t setlocal_depth = 0;  // SETLOCALs of this frame that ENDLOCAL has not undone yet
  bool ended = false;
};

class Interpreter {
 public:
  explicit Interpreter(bool dos_messages) : dos_messages_(dos_messages) {}

  // Runs a command line as typed after /C; returns the exit code for the process.
  int RunCommandLine(const std::string& line);
  // Reads command lines from the standard input until its end or EXIT.
  int RunInteractive();

  void SetEcho(bool on) { echo_ = on; }
  // Ends the run as EXIT would once this many lines have run (0: no end), so that a batch
  // that loops on purpose ends when its caller cannot wait (the fuzz targets).
  void SetLineBudget(size_t lines) { line_budget_ = lines; }
  bool exit_requested() const { return exit_requested_; }

 private:
  // Parsing (parse.cpp).
  // `unclosed` (when given) says whether a block is still open at the end of the text.
  NodePtr Parse(const std::string& text, bool* unclosed = nullptr);
  // Expanding %variables% (expand.cpp): in a batch file undefined names give nothing and %%
  // gives %; on a command line both stay as written.
  std::string Expand(const std::string& text, bool in_batch);
  // With `tilde` (%~1, %~dp0 ...) the argument loses its quotes, whatever the modifiers.
  std::string ExpandArgument(const std::string& modifiers, size_t index, bool tilde = false);

  // Running (interpreter.cpp).
  bool Execute(const Node& node);
  bool ExecuteSimple(const Node& node);
  bool ExecuteIf(const Node& node);
  bool RunLine(const std::string& line, bool in_batch);
  void RunFrames(size_t depth);
  bool StartBatch(const std::string& path, const std::string& invoked_as,
                  const std::string& arguments, bool as_call);
  bool RunExternal(const std::string& name, const std::string& command_line, bool as_call);
  std::optional<std::string> FindProgram(const std::string& name);
  bool Goto(const std::string& label);
  // At the depth where Windows runs out of stack for CALLs: its message, and every batch ends.
  bool CallTooDeep();
  // A line longer than Windows takes: its message, and the line does not run.
  bool LineTooLong(const std::string& line);

  // Built-in commands (builtins.cpp, file_commands.cpp). Each returns success, for && and ||.
  bool Builtin(const std::string& name, const std::string& args, const std::string& whole,
               bool* handled);
  bool Echo(const std::string& args);
  bool Set(const std::string& args);
  bool Call(const std::string& args);
  bool Exit(const std::string& args);
  bool Shift(const std::string& args);
  bool ChangeDirectory(const std::string& args);
  bool SetLocal();
  bool EndLocal();
  bool Pause();
  bool Type(const std::string& args);
  bool Delete(const std::string& args);
  bool RemoveDirectory(const std::string& args);
  bool MakeDirectory(const std::string& args);
  bool Copy(const std::string& args);
  bool Move(const std::string& args);
  bool Rename(const std::string& args);

  bool Ask(const std::string& question);  // Y/N from the standard input; its end is "no"
  void Error(const std::string& text);    // a line on the standard error
  void Out(const std::string& text);      // a line on the standard output (CR LF)
  void ErrorOfSystem(DWORD error);        // the system's text of an error code
  bool InBatch() const { return !frames_.empty(); }
  Frame* Current() { return frames_.empty() ? nullptr : &frames_.back(); }

  bool dos_messages_;  // command.com's wording
  bool echo_ = true;
  DWORD errorlevel_ = 0;
  bool exit_requested_ = false;
  DWORD exit_code_ = 0;
  bool stop_line_ = false;  // GOTO and EXIT /B end the rest of the line they are on
  size_t line_budget_ = 0;
  size_t lines_run_ = 0;
  // Counts a line against the budget; true when the budget is spent and the run ends.
  bool BudgetSpent();
  std::vector<Frame> frames_;
  // SETLOCAL's saved environments and folders, innermost last.
  std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> saved_;
};

// Words of a command's arguments: blanks, commas, semicolons and equals signs separate, quotes
// group (and stay in the word).
std::vector<std::string> SplitWords(const std::string& text);
// A word without its quotes.
std::string Unquote(const std::string& word);
bool EqualNoCase(const std::string& a, const std::string& b);
std::string Lower(const std::string& text);

}  // namespace cmd
