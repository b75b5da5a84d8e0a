// RegDeleteTreeA of one key holding many values, and of a tree of many keys, each at two sizes,
// so that the growth with the work shows.
#include <windows.h>

#include "bench.h"

namespace {

void SetValues(HKEY key, int count) {
  for (int v = 0; v < count; ++v) {
    const std::string name = "Value" + std::to_string(v);
    const DWORD data = static_cast<DWORD>(v);
    if (LONG e = RegSetValueExA(key, name.c_str(), 0, REG_DWORD,
                                reinterpret_cast<const BYTE*>(&data), sizeof data))
      bench::Fail("RegSetValueExA", e);
  }
}

HKEY Create(HKEY parent, const std::string& path) {
  HKEY key = nullptr;
  if (LONG e = RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                               nullptr))
    bench::Fail("RegCreateKeyExA " + path, e);
  return key;
}

// Deletes the tree at `path` and checks that it is gone.
void DeleteTree(const std::string& path) {
  if (LONG e = RegDeleteTreeA(HKEY_LOCAL_MACHINE, path.c_str()))
    bench::Fail("RegDeleteTreeA " + path, e);
}

void CheckGone(const std::string& path) {
  HKEY key = nullptr;
  const LONG e = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key);
  if (e != ERROR_FILE_NOT_FOUND) bench::Fail("the deleted tree is still there: " + path, e);
}

// The median time of deleting a key of `values` values.
double KeyOfValues(const bench::Options& options, int values, int* run) {
  std::string path;
  const double seconds = bench::Median(
      options.runs,
      [&] {
        path = "SOFTWARE\\Bench\\Values" + std::to_string((*run)++);
        HKEY key = Create(HKEY_LOCAL_MACHINE, path);
        SetValues(key, values);
        RegCloseKey(key);
      },
      [&] { DeleteTree(path); });
  CheckGone(path);
  return seconds;
}

// The median time of deleting a key whose `keys` subkeys (in folders of 100) hold 10 values
// each.
double TreeOfKeys(const bench::Options& options, int keys, int* run) {
  std::string path;
  const double seconds = bench::Median(
      options.runs,
      [&] {
        path = "SOFTWARE\\Bench\\Keys" + std::to_string((*run)++);
        for (int k = 0; k < keys; ++k) {
          HKEY key = Create(HKEY_LOCAL_MACHINE, path + "\\Folder" + std::to_string(k / 100) +
                                                    "\\Key" + std::to_string(k));
          SetValues(key, 10);
          RegCloseKey(key);
        }
      },
      [&] { DeleteTree(path); });
  CheckGone(path);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  int run = 0;
  const int values = options.small ? 100 : 10000;
  const int keys = options.small ? 20 : 1000;
  bench::Report("RegDeleteTreeA, a key of " + std::to_string(values) + " values",
                KeyOfValues(options, values, &run));
  bench::Report("RegDeleteTreeA, a key of " + std::to_string(values * 10) + " values",
                KeyOfValues(options, values * 10, &run));
  bench::Report("RegDeleteTreeA, " + std::to_string(keys) + " keys of 10 values",
                TreeOfKeys(options, keys, &run));
  bench::Report("RegDeleteTreeA, " + std::to_string(keys * 10) + " keys of 10 values",
                TreeOfKeys(options, keys * 10, &run));
}
