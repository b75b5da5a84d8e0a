#!/usr/bin/env bash
# Builds the registry, profile and file benchmarks as plain Win32 programs with Wine's winelib
# compiler, into OUT (build/peer): the same sources as the platform's, against Wine's own
# headers and libraries, so that the two can be run side by side.
#   bench/peer/build.sh [OUT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$(dirname "$here")
out=${1:-build/peer}
mkdir -p "$out"
compiler=$(command -v wineg++ || command -v wineg++-stable || true)
if [ -z "$compiler" ]; then
  echo "peer: wineg++ is not installed (Debian: wine64-tools, libwine-dev)" >&2
  exit 1
fi
for name in $(cat "$here/programs.txt"); do
  source="$bench/$name.cpp"
  target="$out/bench_$name"
  # Built again only when the source or the shared header is newer than the program.
  if [ -f "$target.exe.so" ] && [ "$target.exe.so" -nt "$source" ] &&
     [ "$target.exe.so" -nt "$bench/bench.h" ]; then
    continue
  fi
  echo "peer: building bench_$name with $(basename "$compiler")"
  # The programs are Linux programs that call Wine, with the Linux C++ library: without _WIN32,
  # which would make that library's headers take the Windows form of its file paths.
  "$compiler" -std=c++20 -O2 -DNDEBUG -U_WIN32 -U__WIN32 -U__WIN32__ -UWIN32 -I"$bench" \
    "$source" -o "$target" -ladvapi32 -lkernel32
done
