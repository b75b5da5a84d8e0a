// RegOpenKeyExA and RegCloseKey of one key, again and again.
#include <windows.h>

#include "bench.h"

// Creates one key up front, then times batches of open and close pairs on it, stopping the program
// if an open fails.
int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int count = options.small ? 200 : 100000;
  HKEY created;
  if (LONG e = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Bench\\Open", 0, nullptr, 0,
                               KEY_ALL_ACCESS, nullptr, &created, nullptr))
    bench::Fail("RegCreateKeyExA", e);
  // Closing the handle leaves the key in the registry. The timed loop then has no handle from this
  // program already open on it.
  RegCloseKey(created);
  const double seconds = bench::Median(options.runs, nullptr, [&] {
    for (int i = 0; i < count; ++i) {
      HKEY key;
      if (LONG e = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Bench\\Open", 0, KEY_READ, &key))
        bench::Fail("RegOpenKeyExA", e);
      RegCloseKey(key);
    }
  });
  bench::Report("RegOpenKeyExA / RegCloseKey, " + std::to_string(count), seconds);
}
