#!/usr/bin/env bash
# Makes a machine root from demo/: machine.ini and the drive folders copied, then the .reg
# files of demo/registry imported in name order with the platform's reg tool.
# The installation CD in D: holds the companion applications 1 to 3, each in two languages,
# the companion program as every installer; with --driver-only it holds none of them, as the
# CD of a driver that comes without them.
# Usage: demo/setup.sh <build folder> <machine root> [--driver-only]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: setup.sh <build folder> <machine root> [--driver-only]}
root=${2:?usage: setup.sh <build folder> <machine root> [--driver-only]}
driver_only=0
[ "${3:-}" = --driver-only ] && driver_only=1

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

# The printer software's utilities in the printer-driver folder: the utilities DLL (a link to
# the built one, so that a program linked with it that loads it by its path holds one copy),
# its resource DLL, the control bitmap module, the settings DLL and the job-status skins.
driver="$root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
outside="$build/outside"
mkdir -p "$driver" "$root/drives/c/WINDOWS/Zarn Skins"
ln -sf "$(cd "$build/gui/utilities" && pwd)/zarnutil.so" "$driver/zarnutil.dll"
cp "$outside/zarnures.so" "$driver/zarnures.dll"
cp "$outside/zarncbmp.so" "$driver/zarncbmp.dll"
cp "$outside/zarnjswr.so" "$driver/zarnjswr.dll"
cp "$outside/jsw_skin_a.so" "$driver/zarnskin0.dll"
cp "$outside/jsw_skin_b.so" "$driver/zarnskin1.dll"
cp "$outside/jsw_skin_c.so" "$driver/zarnskin3.dll"
cp "$outside/jsw_skin_d.so" "$root/drives/c/WINDOWS/Zarn Skins/zarnaltskin0.dll"
# The component files whose versions the about box lists.
mkdir -p "$root/drives/c/WINDOWS/system32/spool/prtprocs/x64"
cp "$outside/component_pp.so" "$root/drives/c/WINDOWS/system32/spool/prtprocs/x64/zarnpp.dll"
cp "$outside/component_brn.so" "$root/drives/c/WINDOWS/system32/zarnbrn.dll"
cp "$outside/component_core.so" "$driver/zarncore.dll"
cp "$outside/component_pswx.so" "$driver/zarnpswx.dll"
# The printer status window, where the driver's status program finds it: zarnpsw.dll beside the
# utilities DLL with its resource DLL and the stand-ins it loads, the bitmap DLL in the system
# folder, and silent wave files of its alerts in the Windows folder.
if [ -e "$build/gui/status/zarnpsw.so" ]; then
  driver="$root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
  mkdir -p "$driver"
  cp "$build/gui/status/zarnpsw.so" "$driver/zarnpsw.dll"
  cp "$build/outside/zarnpres.so" "$driver/zarnpres.dll"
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
# The printer assistant, where the driver's assistant program finds it: zarnlpa.dll with its
# resource DLL and bitmap DLL beside it, and its host.
if [ -e "$build/gui/assistant/zarnlpa.so" ]; then
  driver="$root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
  mkdir -p "$driver"
  cp "$build/gui/assistant/zarnlpa.so" "$driver/zarnlpa.dll"
  cp "$build/outside/zarnlres.so" "$driver/zarnlres.dll"
  cp "$build/outside/zarnlbmp.so" "$driver/zarnlbmp.dll"
  cp "$build/outside/data_recorder.so" "$driver/farrowpt.dll"
  : > "$driver/zarndrec.dll"
  cp "$build/outside/qwahost" "$driver/qwahost.exe"
  # The programs the setup back-end starts at its end, below the 32-bit Program Files folder:
  # the companion program as the all-in-one centre and as Startdeck (each ends at once with 0,
  # unless "companions.ini" at the machine root says otherwise). And the participation
  # programme's folder, which its own installer makes: the back-end copies the programme's
  # file from the CD into it, but makes no folder.
  if [ -e "$outside/companion_program" ]; then
    programs="$root/drives/c/Program Files (x86)/Quorvex"
    mkdir -p "$programs/Centre" "$programs/Startdeck"
    cp "$outside/companion_program" "$programs/Centre/qvxcentre.exe"
    cp "$outside/companion_program" "$programs/Startdeck/qvxdeck.exe"
  fi
  mkdir -p "$root/drives/c/Program Files/Quorvex/Plova"
  # The companion applications on the installation CD: below each application's path a folder
  # per language with its installer (the fax program, the text recognition, the photo
  # program), each the companion program.
  if [ -e "$outside/companion_program" ] && [ "$driver_only" = 0 ]; then
    for installer in fax/French/faxsetup.exe fax/German/faxsetup.exe \
        ocr/German/setup.exe ocr/Spanish/setup.exe \
        photo/French/photosetup.exe photo/Italian/photosetup.exe; do
      mkdir -p "$root/drives/d/$(dirname "$installer")"
      cp "$outside/companion_program" "$root/drives/d/$installer"
    done
    # The fax program's marker, by which the back-end knows the disc in its language folders.
    for language in French German; do
      printf 'Quorvex fax program\r\n' >"$root/drives/d/fax/$language/qvxfax.id"
    done
  fi
fi
# The web update, where the driver's web-update program finds it: zarnupd.dll with its resource
# DLL beside it, its bitmap DLL where the DLL search finds it, and its host beside them.
if [ -e "$build/gui/update/zarnupd.so" ]; then
  driver="$root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
  mkdir -p "$driver"
  cp "$build/gui/update/zarnupd.so" "$driver/zarnupd.dll"
  cp "$build/outside/zarnwres.so" "$driver/zarnwres.dll"
  cp "$build/outside/zarnwbmp.so" "$root/drives/c/WINDOWS/system32/zarnwbmp.dll"
  cp "$build/outside/updhost" "$driver/updhost.exe"
fi
