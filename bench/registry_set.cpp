// RegSetValueExA of many new values, each call its own transaction.
#include <windows.h>

#include "bench.h"

// Times a batch of value writes in one function, while a separate setup function supplies the key
// they go into; the two share the handle and the run counter.
int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int count = options.small ? 200 : 100000;
  int run = 0;
  HKEY key = nullptr;
  const double seconds = bench::Median(
      options.runs,
      [&] {
        // The handle is null on the first setup; later ones close the previous run's key, and the
        // last is closed after the median.
        if (key) RegCloseKey(key);
        // A new key for each setup keeps the writes creating values rather than overwriting them.
        const std::string path = "SOFTWARE\\Bench\\Run" + std::to_string(run++);
        if (LONG e = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0,
                                     KEY_ALL_ACCESS, nullptr, &key, nullptr))
          bench::Fail("RegCreateKeyExA", e);
      },
      [&] {
        for (int v = 0; v < count; ++v) {
          const std::string name = "Value" + std::to_string(v);
          const DWORD data = static_cast<DWORD>(v);
          if (LONG e = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                      reinterpret_cast<const BYTE*>(&data), sizeof data))
            bench::Fail("RegSetValueExA", e);
        }
      });
  RegCloseKey(key);
  bench::Report("RegSetValueExA, " + std::to_string(count) + " values", seconds);
}
