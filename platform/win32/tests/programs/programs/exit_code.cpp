// A program for the batch tests: "exit_code.exe <code> [<file>]" writes its command line to the
// file (a Windows path) when one is given and ends with the code.
#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  if (argc > 2) {
    HANDLE file = CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 101;
    const char* line = GetCommandLineA();
    DWORD wrote = 0;
    WriteFile(file, line, static_cast<DWORD>(std::strlen(line)), &wrote, nullptr);
    CloseHandle(file);
  }
  return std::atoi(argv[1]);
}
