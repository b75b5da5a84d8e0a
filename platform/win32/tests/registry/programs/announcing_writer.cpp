// Second process for the registry's durability tests: sets the values v0, v1 ... under
// HKCU\Software\Announced, each its own call, and after each call has returned writes the
// value's number as a line to standard output, so that the test knows which writes returned.
// Runs until it is killed, or until `count` values are written.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "winreg.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 0;  // 0: until killed
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Announced", 0, nullptr, 0, KEY_ALL_ACCESS,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 4;
  for (long i = 0; count == 0 || i < count; ++i) {
    const std::string name = "v" + std::to_string(i);
    const DWORD value = static_cast<DWORD>(i) * 7u;
    const LONG e = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&value), sizeof value);
    if (e != ERROR_SUCCESS) {
      std::fprintf(stderr, "RegSetValueExA(%s) failed with %ld\n", name.c_str(),
                   static_cast<long>(e));
      return 5;
    }
    // Unbuffered: the line leaves only once the call has returned.
    const std::string line = std::to_string(i) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      return 6;
  }
  RegCloseKey(key);
  return 0;
}
