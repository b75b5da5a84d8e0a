// A large package removed by `Uninstall.exe /S:`: one product with 500 components, 20,000 logged
// files in 400 folders, 5,000 logged registry values under 500 keys, 50 Programs-menu shortcuts,
// its printer and driver; and the same at a quarter of that size; beside rm -rf of the
// package's folders and reg delete of its keys.
#include "removal_benchmark.h"

int main(int argc, char** argv) {
  return bench::RemovalBenchmark(argc, argv, false);
}
