// A second process for the cross-process tests: reads one command a line from stdin, runs it
// on the kernel objects of the machine in WINROOT and answers with one line on stdout.
//
//   mutex <owned> <name>            create a mutex       ok <index> <last error> | fail <error>
//   open-mutex <name>               open a mutex         (the same answers)
//   event <manual> <initial> <name> create an event
//   open-event <name>
//   mapping <size> <name>           create a paging-file section
//   open-mapping <name>
//   wait <index> <ms>               WaitForSingleObject: <result> [<error>]
//   ready-wait <index> <ms>         answers "ready" at once, then as wait (a test that signals
//                                   once its waiters are waiting reads the first answer)
//   release <index> | set <index> | close <index>       ok | fail <error>
//   view <index> <bytes>            map a read/write view of the section: ok | fail <error>
//   fill <index> <seed> <bytes>     byte i of the view becomes seed + 7 i
//   dump <index> <bytes>            the view's first bytes in hex
//   exit <code>                     ends the process the ordinary way (destructors run)
//   crash                           kills the process with SIGKILL
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "windows.h"

namespace {

std::vector<HANDLE> g_handles;
std::map<std::size_t, unsigned char*> g_views;

std::string Added(HANDLE handle) {
  if (handle == nullptr) return "fail " + std::to_string(GetLastError());
  DWORD error = GetLastError();
  g_handles.push_back(handle);
  return "ok " + std::to_string(g_handles.size() - 1) + " " + std::to_string(error);
}

std::string Result(BOOL ok) {
  return ok ? "ok" : "fail " + std::to_string(GetLastError());
}

HANDLE At(std::size_t index) {
  return index < g_handles.size() ? g_handles[index] : nullptr;
}

std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

std::string Run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  std::size_t index = 0;
  if (command == "mutex") {
    int owned = 0;
    in >> owned;
    return Added(CreateMutexA(nullptr, owned, Rest(in).c_str()));
  }
  if (command == "open-mutex") return Added(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, Rest(in).c_str()));
  if (command == "event") {
    int manual = 0, initial = 0;
    in >> manual >> initial;
    return Added(CreateEventA(nullptr, manual, initial, Rest(in).c_str()));
  }
  if (command == "open-event") return Added(OpenEventA(EVENT_ALL_ACCESS, FALSE, Rest(in).c_str()));
  if (command == "mapping") {
    DWORD size = 0;
    in >> size;
    return Added(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                    Rest(in).c_str()));
  }
  if (command == "open-mapping")
    return Added(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, Rest(in).c_str()));
  if (command == "wait" || command == "ready-wait") {
    DWORD ms = 0;
    in >> index >> ms;
    if (command == "ready-wait") std::cout << "ready" << std::endl;
    DWORD result = WaitForSingleObject(At(index), ms);
    std::string answer = std::to_string(result);
    if (result == WAIT_FAILED) answer += " " + std::to_string(GetLastError());
    return answer;
  }
  if (command == "release") {
    in >> index;
    return Result(ReleaseMutex(At(index)));
  }
  if (command == "set") {
    in >> index;
    return Result(SetEvent(At(index)));
  }
  if (command == "close") {
    in >> index;
    return Result(CloseHandle(At(index)));
  }
  if (command == "view") {
    SIZE_T bytes = 0;
    in >> index >> bytes;
    void* view = MapViewOfFile(At(index), FILE_MAP_ALL_ACCESS, 0, 0, bytes);
    if (view == nullptr) return Result(FALSE);
    g_views[index] = static_cast<unsigned char*>(view);
    return "ok";
  }
  if (command == "fill" || command == "dump") {
    unsigned seed = 0;
    std::size_t bytes = 0;
    in >> index;
    if (command == "fill") in >> seed;
    in >> bytes;
    auto view = g_views.find(index);
    if (view == g_views.end()) return "fail no view";
    if (command == "fill") {
      for (std::size_t i = 0; i < bytes; ++i)
        view->second[i] = static_cast<unsigned char>(seed + 7 * i);
      return "ok";
    }
    std::string hex;
    char two[3];
    for (std::size_t i = 0; i < bytes; ++i) {
      std::snprintf(two, sizeof two, "%02x", view->second[i]);
      hex += two;
    }
    return hex;
  }
  if (command == "exit") {
    int code = 0;
    in >> code;
    std::exit(code);
  }
  if (command == "crash") {
    std::cout.flush();
    ::kill(::getpid(), SIGKILL);
  }
  return "fail unknown command";
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) std::cout << Run(line) << std::endl;
  return 0;
}
