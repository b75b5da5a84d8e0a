// Second process for the registry's cross-process test: waits for the start signal, then sets
// `count` values named <prefix><n> under HKCU\Software\Race, each its own call.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "winreg.h"

// Each failure has its own exit code: 2 for wrong arguments, 3 when the start signal never came, 4
// for the key and 5 for a value.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: concurrent_writer PREFIX COUNT START_FILE\n");
    return 2;
  }
  const std::string prefix = argv[1];
  const int count = std::atoi(argv[2]);
  // Counted from this process's own start; the steady clock keeps a change of the system time from
  // shortening or stretching it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Waiting for a file lets several writers be up and running before any of them writes, so that
  // their calls overlap.
  while (!std::filesystem::exists(argv[3])) {
    if (std::chrono::steady_clock::now() > deadline) return 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return 4;
  // Writes the numbers 0 to count - 1. A count that is not a number is read as 0, which writes
  // nothing and still ends with 0.
  for (int i = 0; i < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    const DWORD value = static_cast<DWORD>(i);
    const LONG e = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&value), sizeof value);
    if (e != ERROR_SUCCESS) {
      std::fprintf(stderr, "RegSetValueExA(%s) failed with %ld\n", name.c_str(),
                   static_cast<long>(e));
      return 5;
    }
  }
  RegCloseKey(key);
  return 0;
}
