// The large package installed by two products that share half of its components, one of them
// removed by `Uninstall.exe /S:`; beside rm -rf and reg delete of what goes. The other
// product's files, keys and uninstall log entries are all checked to be there afterwards.
#include "removal_benchmark.h"

int main(int argc, char** argv) {
  return bench::RemovalBenchmark(argc, argv, true);
}
