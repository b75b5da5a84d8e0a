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

# The printer status window, where the driver's status program finds it: zarnpsw.dll with the
# utilities DLL and the stand-ins they load in the printer-driver folder, the bitmap DLL in the
# system folder, and silent wave files of its alerts in the Windows folder.
if [ -e "$build/gui/status/zarnpsw.so" ]; then
  driver="$root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
  mkdir -p "$driver"
  cp "$build/gui/status/zarnpsw.so" "$driver/zarnpsw.dll"
  cp "$build/gui/utilities/zarnutil.so" "$driver/zarnutil.dll"
  for module in zarnjswr zarnures zarnpres; do
    cp "$build/outside/$module.so" "$driver/$module.dll"
  done
  cp "$build/outside/data_recorder.so" "$driver/farrowpt.dll"
  : > "$driver/zarndrec.dll"
  cp "$build/outside/zarnpbmp.so" "$root/drives/c/WINDOWS/system32/zarnpbmp.dll"
  cp "$build/outside/pswhost" "$driver/pswhost.exe"
  for wave in qvx_ntmg qvx_prpb qvx_cmpb qvx_lpaf qvx_lpmf qvx_pajm qvx_bllo qvx_cllo qvx_phlo; do
    # 8-bit mono at 8000 Hz, no samples.
    printf 'RIFF\044\000\000\000WAVEfmt \020\000\000\000\001\000\001\000\100\037\000\000\100\037\000\000\001\000\010\000data\000\000\000\000' \
      > "$root/drives/c/WINDOWS/$wave.wav"
  done
fi
