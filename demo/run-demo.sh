#!/usr/bin/env bash
# The demo: a fresh Windows machine made from demo/ (drives, registry, machine.ini), then its
# state as the programs see it. Usage: demo/run-demo.sh <build folder> [machine root]
# With QVX_DEMO_DESKTOP=1 and a display, the machine's sample dialog then opens on the desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
root=${2:-$build/demo-machine}
rm -rf "$root"
mkdir -p "$root"
"$here/setup.sh" "$build" "$root"
"$here/show.sh" "$build" "$root"
if [ "${QVX_DEMO_DESKTOP:-0}" = 1 ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "The sample dialog of the machine is on the desktop; close it to end the demo."
    WINROOT="$root" QVX_DESKTOP=1 "$build/platform/display/qvx_desktop_sample"
  else
    echo "No display: the sample dialog runs headless."
    WINROOT="$root" "$build/platform/display/qvx_desktop_sample"
  fi
fi
