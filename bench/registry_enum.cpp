// RegEnumValueA over every value of many keys, each with many values.
#include <windows.h>

#include "bench.h"

// Fills the keys with numbered DWORD values and keeps their handles open, then times full passes
// over them. Creating, filling and closing the keys stay outside the timed function. Each pass
// also checks that the enumeration ends at the expected count.
int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  const int keys = options.small ? 3 : 100;
  const int values = options.small ? 20 : 1000;
  std::vector<HKEY> handles;
  for (int k = 0; k < keys; ++k) {
    HKEY key;
    const std::string path = "SOFTWARE\\Bench\\Key" + std::to_string(k);
    if (LONG e = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr))
      bench::Fail("RegCreateKeyExA", e);
    for (int v = 0; v < values; ++v) {
      const std::string name = "Value" + std::to_string(v);
      const DWORD data = static_cast<DWORD>(v);
      if (LONG e = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&data), sizeof data))
        bench::Fail("RegSetValueExA", e);
    }
    handles.push_back(key);
  }
  const double seconds = bench::Median(options.runs, nullptr, [&] {
    for (HKEY key : handles) {
      for (DWORD i = 0;; ++i) {
        char name[64];
        // Both sizes are in and out: a call replaces 64 by the length of the name it returned,
        // such as 6 for "Value0". Without the reset, the longer "Value10" would not fit on a later
        // call.
        DWORD name_size = sizeof name, type = 0, data = 0, data_size = sizeof data;
        const LONG e = RegEnumValueA(key, i, name, &name_size, nullptr, &type,
                                     reinterpret_cast<BYTE*>(&data), &data_size);
        if (e == ERROR_NO_MORE_ITEMS) {
          // Indexes start at 0, so with 1000 values the calls for 0 to 999 succeed and the one for
          // 1000 ends the loop with i equal to the count.
          if (i != static_cast<DWORD>(values)) bench::Fail("RegEnumValueA count", i);
          break;
        }
        if (e) bench::Fail("RegEnumValueA", e);
      }
    }
  });
  for (HKEY key : handles) RegCloseKey(key);
  bench::Report("RegEnumValueA over " + std::to_string(keys) + " keys of " +
                    std::to_string(values) + " values",
                seconds);
}
