// cmd.exe's batch parser and interpreter: the input runs as a batch file on the machine, and
// as a command line, each within a budget of lines so that a loop ends.
#include <fcntl.h>
#include <unistd.h>

#include "fuzz_machine.h"
#include "interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzMachine& machine = fuzz::Machine();
  // PAUSE and the questions of DEL and RD read the standard input: it answers nothing.
  static bool quiet = [] {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    return true;
  }();
  (void)quiet;
  const std::string_view bytes = fuzz::Bytes(data, size);
  machine.WriteFile("work\\fuzz.bat", bytes);
  SetCurrentDirectoryA("C:\\work");
  {
    cmd::Interpreter interpreter(false);
    interpreter.SetLineBudget(200);
    interpreter.RunCommandLine("C:\\work\\fuzz.bat first \"second arg\"");
  }
  {
    cmd::Interpreter interpreter(false);
    interpreter.SetLineBudget(200);
    interpreter.RunCommandLine(std::string(bytes.substr(0, bytes.find('\n'))));
  }
  machine.CheckContained();
  return 0;
}
