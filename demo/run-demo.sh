#!/usr/bin/env bash
# The demo: a fresh Windows machine made from demo/ (drives, registry, machine.ini), then its
# state as the programs see it. Usage: demo/run-demo.sh <build folder> [machine root]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
root=${2:-$build/demo-machine}
rm -rf "$root"
mkdir -p "$root"
"$here/setup.sh" "$build" "$root"
"$here/show.sh" "$build" "$root"
