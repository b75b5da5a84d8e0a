#!/usr/bin/env bash
# Makes a machine root from demo/: machine.ini and the drive folders copied, then the .reg
# files of demo/registry imported in name order with the platform's reg tool.
# Usage: demo/setup.sh <build folder> <machine root>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: setup.sh <build folder> <machine root>}
root=${2:?usage: setup.sh <build folder> <machine root>}

reg="$build/platform/win32/tools/reg"
if [ ! -x "$reg" ]; then
  echo "setup.sh: the reg tool is not built ($reg)" >&2
  exit 1
fi

mkdir -p "$root"
cp "$here/machine.ini" "$root/machine.ini"
mkdir -p "$root/drives"
cp -R "$here/drives/." "$root/drives/"

for file in "$here"/registry/*.reg; do
  [ -e "$file" ] || continue
  if ! WINROOT="$root" "$reg" import "$file"; then
    echo "setup.sh: importing $(basename "$file") failed" >&2
    exit 1
  fi
done
