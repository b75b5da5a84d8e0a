// A second process for the INI file tests: writes one INI file again and again, or reads it
// while others write, and tells how many writes failed or how many reads were not whole.
//   ini_writer write FILE TAG COUNT GO   writes COUNT times; exit code: failed writes
//   ini_writer read FILE STOP GO         reads until STOP exists; prints "<reads> <torn>"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <windows.h>

#include "engine/foundation/ini_file.h"

namespace {

constexpr int kSections = 20;
constexpr int kKeys = 25;

bool WaitFor(const char* file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A whole file holds every key of every section, all with the value of one write.
bool IsWhole(const IniFile& ini) {
  if (ini.GetSections().size() != kSections) return false;
  CStdString first;
  for (int s = 0; s < kSections; ++s)
    for (int k = 0; k < kKeys; ++k) {
      const CStdString value =
          ini.GetValue(("S" + std::to_string(s)).c_str(), ("K" + std::to_string(k)).c_str());
      if (value.empty()) return false;
      if (s == 0 && k == 0) first = value;
      if (value != first) return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 6) {
    const int count = std::atoi(argv[4]);
    if (!WaitFor(argv[5])) return 254;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
      IniFile ini;
      const CStdString value = (std::string(argv[3]) + "-" + std::to_string(i)).c_str();
      for (int s = 0; s < kSections; ++s)
        for (int k = 0; k < kKeys; ++k)
          ini.SetValue(("S" + std::to_string(s)).c_str(), ("K" + std::to_string(k)).c_str(), value);
      if (!ini.Write(argv[2])) ++failed;
    }
    return failed > 253 ? 253 : failed;
  }
  if (mode == "read" && argc == 5) {
    if (!WaitFor(argv[4])) return 254;
    int reads = 0, torn = 0;
    while (GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES) {
      IniFile ini;
      ++reads;
      if (!ini.Read(argv[2]) || !IsWhole(ini)) ++torn;
    }
    std::printf("%d %d\n", reads, torn);
    return 0;
  }
  std::fprintf(stderr, "usage: ini_writer write FILE TAG COUNT GO | read FILE STOP GO\n");
  return 2;
}
