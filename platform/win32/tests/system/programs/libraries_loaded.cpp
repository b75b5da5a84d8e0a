// Second process for the start-up test: a console program that asks for the Windows version and
// prints which of the drawing libraries its process has mapped; with "window" it then makes a
// window, draws text in it and prints them again, with the text's width.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "windows.h"

namespace {

void PrintDrawingLibraries(const char* when) {
  std::set<std::string> found;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char* name : {"libcairo", "libpango", "libX11", "libxcb", "libfontconfig"})
      if (line.find(std::string("/") + name) != std::string::npos) found.insert(name);
  std::printf("%s:", when);
  for (const std::string& name : found) std::printf(" %s", name.c_str());
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version)) return 3;
  PrintDrawingLibraries("console");
  if (argc > 1 && std::string(argv[1]) == "window") {
    HWND hwnd = CreateWindowExA(0, "STATIC", "later", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    if (!hwnd) return 4;
    HDC dc = GetDC(hwnd);
    SIZE size{};
    GetTextExtentPoint32A(dc, "Printer", 7, &size);
    TextOutA(dc, 4, 4, "Printer", 7);
    ReleaseDC(hwnd, dc);
    DestroyWindow(hwnd);
    PrintDrawingLibraries("window");
    std::printf("width: %ld\n", static_cast<long>(size.cx));
  }
  return 0;
}
