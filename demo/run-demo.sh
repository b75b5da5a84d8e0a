#!/usr/bin/env bash
# The demo: a fresh Windows machine made from demo/ (drives, registry, machine.ini) and its
# state as the programs see it; then the uninstaller, copied into the package's folder with its
# engine, runs "Uninstall.exe /S:" there (no window), and the machine is shown again: the
# package is gone. Before that, the printer status window's host shows a paper jam and cancels
# it, a low-ink warning and closes it, and a paper out and continues it.
# Usage: demo/run-demo.sh <build folder> [machine root]
# With QVX_DEMO_DESKTOP=1 the system's programs then come on the desktop, one after the other,
# each waiting for the person (run-desktop.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
root=${2:-$build/demo-machine}
rm -rf "$root"
mkdir -p "$root"
"$here/setup.sh" "$build" "$root"
"$here/show.sh" "$build" "$root"

# The utilities DLL's dialogs, as the status window and the assistant show them, saved as
# pictures in the machine root's folder pictures/.
printf '\n==== the utilities dialogs ====\n'
mkdir -p "$root/pictures"
for dialog in country version options; do
  WINROOT="$root" "$build/tools/utilities_dialogs/utilities_dialogs" "$dialog" \
    "$root/pictures/utilities-$dialog.png"
done

# The printer status window: its host runs the scripts of demo/status (a paper jam, a low-ink
# warning, a paper out with Continue) from the printer-driver folder, on a machine of its own
# (what the status window keeps of the printer stays out of the uninstall). Each script leaves
# the pictures it names in that machine's root and its host's record as records/<script>.txt.
status_root="$root-status"
rm -rf "$status_root"
"$here/setup.sh" "$build" "$status_root" >/dev/null
driver="$status_root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
if [ -x "$driver/pswhost.exe" ]; then
  mkdir -p "$status_root/records"
  for script in paper-jam ink-low paper-out; do
    printf '\n==== pswhost demo/status/%s.txt ====\n' "$script"
    rm -f "$status_root/psw_host.txt"
    status=0
    WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\pswhost.exe' \
      "$driver/pswhost.exe" "$here/status/$script.txt" || status=$?
    echo "exit code $status; the host's record (psw_host.txt), the alert's picture in $status_root/$script.png:"
    cp "$status_root/psw_host.txt" "$status_root/records/$script.txt"
    cat "$status_root/psw_host.txt"
  done
fi

# The printer assistant: its host starts it on the status window's machine, hands it a new
# status and ends it (demo/assistant/start.txt); its record is records/assistant-start.txt.
if [ -x "$driver/qwahost.exe" ]; then
  mkdir -p "$status_root/records"
  printf '\n==== qwahost demo/assistant/start.txt ====\n'
  rm -f "$status_root/qwa_host.txt"
  status=0
  WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\qwahost.exe' \
    "$driver/qwahost.exe" "$here/assistant/start.txt" || status=$?
  echo "exit code $status; the host's record (qwa_host.txt):"
  cp "$status_root/qwa_host.txt" "$status_root/records/assistant-start.txt"
  cat "$status_root/qwa_host.txt"
fi

# The printer assistant's window and topics, one script each (demo/assistant/): home.txt opens
# the window on its home page, the troubleshooting tab, a paper jam and the Close button;
# topics.txt the features page with its second list dropped by topic 107, the contact page by
# topic 104, a paper jam the window's 10-second poll takes on the home page, the print
# properties by topic 308, and Close; ink-advanced.txt the ink cartridge page, its test page
# (the printed page is a picture too), the advanced page and its network options;
# maintenance.txt the cleaning wizard without the window, brought forward once more, and the
# print properties closed with Escape; choose-printer.txt the printer choice with the demo's
# printers and a choice. The pictures are in the machine root, each record in
# records/assistant-<script>.txt.
if [ -x "$driver/qwahost.exe" ]; then
  for script in home topics ink-advanced maintenance choose-printer; do
    printf '\n==== qwahost demo/assistant/%s.txt ====\n' "$script"
    rm -f "$status_root/qwa_host.txt"
    status=0
    WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\qwahost.exe' \
      "$driver/qwahost.exe" "$here/assistant/$script.txt" || status=$?
    echo "exit code $status; the host's record (qwa_host.txt), the window's pictures in $status_root:"
    cp "$status_root/qwa_host.txt" "$status_root/records/assistant-$script.txt"
    cat "$status_root/qwa_host.txt"
  done
fi

# The setup back-end, as the driver's install starts it (topic 400) with the installation CD in
# D:, each script on a machine of its own: first-page.txt pictures the first page and cancels
# the wizard; finish.txt walks Next through the pages to the final page and finishes there,
# both with a CD that holds no companion applications; install-apps.txt, with the demo CD's
# applications, pictures the language page and the fax program's progress window on the way
# to the final page and installs them. Each machine root holds the pictures and the host's
# record records/backend-<script>.txt; the programs the wizard started (the installers among
# them), the desktop's shortcuts and the participation file it copied from the CD are printed,
# and for install-apps.txt the language identifiers it stored for the applications.
for script in first-page finish install-apps; do
  backend_root="$root-backend-$script"
  rm -rf "$backend_root"
  cd_contents=--driver-only
  if [ "$script" = install-apps ]; then cd_contents=; fi
  "$here/setup.sh" "$build" "$backend_root" $cd_contents >/dev/null
  # The fax program's installer takes a while, so that its progress window can be pictured.
  if [ "$script" = install-apps ]; then
    printf '[faxsetup.exe]\nRunMs=1000\n' >"$backend_root/companions.ini"
  fi
  driver="$backend_root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
  [ -x "$driver/qwahost.exe" ] || break
  mkdir -p "$backend_root/records"
  printf '\n==== qwahost demo/backend/%s.txt ====\n' "$script"
  status=0
  WINROOT="$backend_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\qwahost.exe' \
    "$driver/qwahost.exe" "$here/backend/$script.txt" || status=$?
  echo "exit code $status; the host's record (qwa_host.txt), the pages' pictures in $backend_root:"
  cp "$backend_root/qwa_host.txt" "$backend_root/records/backend-$script.txt"
  cat "$backend_root/qwa_host.txt"
  echo "the programs it started (launches.txt):"
  tr '\t' '\n' 2>/dev/null <"$backend_root/launches.txt" | sed -n 's/^command=/  /p' || true
  echo "the desktop's shortcuts (C:\Documents and Settings\All Users\Desktop):"
  for link in "$backend_root/drives/c/Documents and Settings/All Users/Desktop"/*.lnk; do
    [ -e "$link" ] || continue
    # The link's target: the first drive path its bytes hold.
    echo "  $(basename "$link") -> $(strings -n 4 "$link" | grep -m1 '^[A-Za-z]:\\' || true)"
  done
  plova='C:\Program Files\Quorvex\Plova\plova.xml'
  if cmp -s "$here/drives/d/pubs/plova.xml" "$backend_root/drives/c/Program Files/Quorvex/Plova/plova.xml"; then
    echo "the participation file copied from the CD: $plova"
  else
    echo "the participation file was not copied: $plova"
  fi
  if [ "$script" = install-apps ]; then
    echo "the applications' language identifiers it stored:"
    for key in 'HKLM\SOFTWARE\QuorvexInkjet\zarn\Install' \
        'HKLM\SOFTWARE\Wow6432Node\QuorvexInkjet\zarn\Install'; do
      WINROOT="$backend_root" "$build/platform/win32/tools/reg" query "$key" 2>/dev/null |
        grep . | sed 's/^/  /' || true
    done
  fi
done

# The web update: its host shows the main and proxy dialogs with the proxy the machine keeps
# (nothing connects), confirms both, shows a download's stages and cancels it
# (demo/update/update.txt), on the status window's machine; the pictures are in its root, the
# record is records/update.txt.
if [ -x "$driver/updhost.exe" ]; then
  mkdir -p "$status_root/records"
  printf '\n==== updhost demo/update/update.txt ====\n'
  WINROOT="$status_root" "$build/platform/win32/tools/reg" add \
    'HKLM\SOFTWARE\QuorvexInkjet\Merrow' /v WebUpdProxy /d proxy.example:8080 /f >/dev/null
  rm -f "$status_root/upd_host.txt"
  status=0
  WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\updhost.exe' \
    "$driver/updhost.exe" "$here/update/update.txt" || status=$?
  echo "exit code $status; the host's record (upd_host.txt), the windows' pictures in $status_root/update-*.png:"
  cp "$status_root/upd_host.txt" "$status_root/records/update.txt"
  cat "$status_root/upd_host.txt"
fi

# The maintenance wizards over their test host, on a machine of their own: a manual alignment
# of the demo printer (demo/wizards/alignment.txt: Print, 3 4 12 18, Finish), a cleaning
# (demo/wizards/cleaning.txt: Print, the second page), the ink reorder dialog with low ink
# (demo/wizards/reorder.txt) and the cartridge verification wizard after a cartridge change on a
# product that trusts the printer's cartridge report, on its problem page
# (demo/wizards/verification.txt) and, on the demo product, which does not trust the report, with
# a new colour cartridge stated on its verification page (demo/wizards/statement.txt), each page's
# picture in that machine root's folder pictures/.
wizards="$build/tools/maintenance_wizards/maintenance_wizards"
if [ -x "$wizards" ]; then
  wizards_root="$root-wizards"
  rm -rf "$wizards_root"
  "$here/setup.sh" "$build" "$wizards_root" >/dev/null
  mkdir -p "$wizards_root/pictures"
  printf '\n==== maintenance_wizards alignment demo/wizards/alignment.txt ====\n'
  status=0
  WINROOT="$wizards_root" "$wizards" alignment "$here/wizards/alignment.txt" || status=$?
  echo "exit code $status; the pages' pictures in $wizards_root/pictures"
  for wizard in cleaning reorder verification statement; do
    printf '\n==== maintenance_wizards %s demo/wizards/%s.txt ====\n' "$wizard" "$wizard"
    status=0
    WINROOT="$wizards_root" "$wizards" "$wizard" "$here/wizards/$wizard.txt" || status=$?
    echo "exit code $status; the pictures in $wizards_root/pictures"
  done
fi

# The uninstaller's folder, as the package's UninstallString names it.
program_dir="$root/drives/c/Program Files/Quorvex/QX-400 Series/Uninstall"
mkdir -p "$program_dir"
cp "$build/install/GUI/Uninstall/program/Uninstall.exe" "$program_dir/Uninstall.exe"
cp "$build/outside/uninstall_engine.so" "$program_dir/engine.dll"

printf '\n==== Uninstall.exe /S: ====\n'
# The GUI toolkit needs a display even when it opens no window.
run=()
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a); fi
# A failed uninstall is shown with the machine it left, and fails the demo at its end.
uninstall_status=0
(cd "$program_dir" && WINROOT="$root" "${run[@]}" ./Uninstall.exe /S: /O:C:\\uninstall.log) ||
  uninstall_status=$?
echo "exit code $uninstall_status; its debug log (C:\\uninstall.log):"
tr -d '\r' < "$root/drives/c/uninstall.log"

printf '\n==== the machine after the uninstall ====\n'
"$here/show.sh" "$build" "$root"

if [ "${QVX_DEMO_DESKTOP:-0}" = 1 ]; then
  "$here/run-desktop.sh" "$build" "$root"
fi
exit "$uninstall_status"
