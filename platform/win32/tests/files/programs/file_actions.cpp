// A second process of the machine for the file tests. Commands:
//   mark <windows path> program|open|locked   marks the file in use
//   delay <count> <windows path prefix>       asks for <count> delayed deletions of
//                                             <prefix>0 .. <prefix><count-1>
//   profile <prefix> <windows path>            writes the keys <prefix>0 .. <prefix>39 of
//                                             section [S] of an INI file, one call each
// Exits 0 when everything worked, 1 with a message otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/file_marks.h"
#include "windows.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::string command = argv[1];
  if (command == "mark") {
    std::string kind = argv[3];
    platform::files::InUse mark = kind == "program" ? platform::files::InUse::kRunningProgram
                                  : kind == "open"  ? platform::files::InUse::kOpenNoShare
                                                    : platform::files::InUse::kLocked;
    DWORD error = platform::files::MarkInUse(argv[2], mark);
    if (error) std::fprintf(stderr, "MarkInUse failed with %u\n", static_cast<unsigned>(error));
    return error ? 1 : 0;
  }
  if (command == "delay") {
    int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
      std::string path = argv[3] + std::to_string(i);
      if (!MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) {
        std::fprintf(stderr, "MoveFileExA(%s) failed with %u\n", path.c_str(),
                     static_cast<unsigned>(GetLastError()));
        return 1;
      }
    }
    return 0;
  }
  if (command == "profile") {
    for (int i = 0; i < 40; ++i) {
      const std::string key = argv[2] + std::to_string(i);
      if (!WritePrivateProfileStringA("S", key.c_str(), "written", argv[3])) {
        std::fprintf(stderr, "WritePrivateProfileStringA(%s) failed with %u\n", key.c_str(),
                     static_cast<unsigned>(GetLastError()));
        return 1;
      }
    }
    return 0;
  }
  return 2;
}
