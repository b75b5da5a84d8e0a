// The processes that run on the machine, as the Toolhelp walk lists them: the system's own two,
// the programs that machine.ini declares as running, the calling process, and the children
// started through the platform that are still alive.
#pragma once

#include <string>
#include <vector>

#include "windef.h"

namespace platform::processes {

struct RunningProcess {
  DWORD pid = 0;
  DWORD parent_pid = 0;
  DWORD threads = 1;
  LONG priority = 8;  // NORMAL_PRIORITY_CLASS's base
  std::string exe;    // the executable's file name ("notepad.exe")
  std::string path;   // its full Windows path (what Windows 9x puts in the walk's entries)
};

// The process ID that a program declared by [Processes] Running= gets: its position in that
// list (0, 1, ...) turned into an ID that no Linux process has.
DWORD DeclaredProcessId(size_t index);
// Every process running now, in the order the walk gives them.
std::vector<RunningProcess> Running();

}  // namespace platform::processes
