// The removal benchmarks' run: `Uninstall.exe /S:` on the grown machine at a quarter and at the
// full size, beside the floor (rm -rf of the package's folders, reg delete of its keys), each
// run checked before any time is printed.
#pragma once

namespace bench {

// With `shared`, a second product installed the package with half of its components shared,
// and only the first product is removed. The program's exit code.
int RemovalBenchmark(int argc, char** argv, bool shared);

}  // namespace bench
