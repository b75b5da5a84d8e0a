#!/usr/bin/env bash
# Prints the state of a machine root: machine.ini, each drive as a tree, the uninstall log, the
# registry keys the demo's programs use (through the reg tool) and any restart request.
# Usage: demo/show.sh <build folder> <machine root>
set -euo pipefail
export LC_ALL=C
build=${1:?usage: show.sh <build folder> <machine root>}
root=${2:?usage: show.sh <build folder> <machine root>}
reg="$build/platform/win32/tools/reg"

heading() { printf '\n==== %s ====\n' "$1"; }

# One line per entry, indented by depth, in name order; folders end in a backslash, files
# show their size.
tree() {
  local entry
  for entry in "$1"/* "$1"/.[!.]*; do
    [ -e "$entry" ] || continue
    if [ -d "$entry" ]; then
      printf '%s%s\\\n' "$2" "$(basename "$entry")"
      tree "$entry" "$2  "
    else
      printf '%s%s  (%s bytes)\n' "$2" "$(basename "$entry")" "$(wc -c < "$entry" | tr -d ' ')"
    fi
  done
}

heading "machine.ini ($root)"
cat "$root/machine.ini"

for drive in "$root"/drives/*/; do
  [ -d "$drive" ] || continue
  letter=$(basename "$drive" | tr '[:lower:]' '[:upper:]')
  heading "drive $letter:"
  tree "$drive" ""
done

# The machine's folders match without case, as Windows matches them.
log=$(find "$root/drives/c" -maxdepth 3 -ipath "$root/drives/c/windows/system32/qorfiles.ulf" \
  -print -quit 2>/dev/null || true)
if [ -n "$log" ]; then
  heading 'uninstall log (C:\WINDOWS\system32\QorFiles.ulf)'
  tr -d '\r' < "$log"
fi

heading "registry"
if [ ! -x "$reg" ]; then
  echo "(the reg tool is not built: $reg)"
else
  for key in \
      'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' \
      'HKLM\SOFTWARE\Quorvex' \
      'HKLM\SOFTWARE\QuorvexInkjet' \
      'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex QX-400 Series' \
      'HKLM\SYSTEM\CurrentControlSet\Control\Print\Printers\Quorvex QX-400 Series' \
      'HKLM\SYSTEM\CurrentControlSet\Control\Print\Environments\Windows x64\Drivers\Version-3' \
      'HKLM\SYSTEM\CurrentControlSet\Enum\USB' \
      'HKLM\SYSTEM\CurrentControlSet\Services\QX4NetScan' \
      'HKLM\SYSTEM\CurrentControlSet\Control\Print\Monitors\Standard TCP/IP Port\Ports' \
      'HKCU\Software\Quorvex'; do
    # The version key holds much more; its own values are what the programs read.
    if [ "$key" = 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion' ]; then
      WINROOT="$root" "$reg" query "$key" || true
    else
      WINROOT="$root" "$reg" query "$key" /s || true
    fi
  done
fi

if [ -s "$root/restart.log" ]; then
  heading "restart requests (restart.log)"
  cat "$root/restart.log"
fi

# The package's printer-model list, Drivers.ini in its Config folder (beside the uninstaller's
# folder, Uninstall).
drivers_ini=$(find "$root/drives/c" -ipath '*/Quorvex/QX-400 Series/config/drivers.ini' -print \
  -quit 2>/dev/null || true)
if [ -n "$drivers_ini" ]; then
  heading 'Drivers.ini (C:\Program Files\Quorvex\QX-400 Series\Config)'
  cat "$drivers_ini"
fi
