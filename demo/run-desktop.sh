#!/usr/bin/env bash
# The desktop part of the demo: the system's programs on the person's desktop, one after the
# other, each waiting for the person, with one line in the terminal that says what is on the
# screen and what to do:
#   1. the printer status window's paper-jam alert, through its host pswhost;
#   2. its low-ink warning;
#   3. the printer assistant's window on its home page, through its host qwahost; then its ink
#      cartridge page, its features page with the second list dropped, and its printer choice;
#   4. the setup back-end's install wizard on its first page, then on its final page, through
#      qwahost, then on its language page with the companion applications on the CD;
#   5. the web update's main dialog and then its progress window, through its host updhost;
#   6. the alignment wizard, over the maintenance test host;
#   7. the uninstaller's window, on a fresh copy of the demo machine.
# Programs of the system that come later join this list.
# Without a display it says so and ends: the headless demo has run. A display that goes away
# ends the part after the program that was up (each program ends on its own then).
# Usage: demo/run-desktop.sh <build folder> <machine root of the headless demo>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)
root=${2:?machine root}

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: the programs stay headless, as the demo above showed them."
  exit 0
fi

# Whether the display still answers: xdotool asks it, or, without xdotool, its local socket
# is looked for.
display_answers() {
  if command -v xdotool >/dev/null 2>&1; then
    xdotool getdisplaygeometry >/dev/null 2>&1
    return
  fi
  local number=${DISPLAY#*:}
  number=${number%%.*}
  [ "${DISPLAY%%:*}" != "" ] || [ -S "/tmp/.X11-unix/X$number" ]
}

# Ends the part when the display is gone.
need_display() {
  if ! display_answers; then
    echo "The display $DISPLAY does not answer (any more): the desktop part ends here."
    exit 0
  fi
}

# The status window's alerts, on a machine of their own (its installation CD without the
# companion applications, as the setup back-end's first page and walk to its end show it).
status_root="$root-desktop-status"
rm -rf "$status_root"
"$here/setup.sh" "$build" "$status_root" --driver-only >/dev/null
driver="$status_root/drives/c/WINDOWS/system32/spool/drivers/x64/3"
if [ -x "$driver/pswhost.exe" ]; then
  while IFS='|' read -r script says; do
    need_display
    printf '\n==== on the desktop: pswhost demo/desktop/%s.txt ====\n' "$script"
    echo "$says"
    rm -f "$status_root/psw_host.txt"
    status=0
    WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\pswhost.exe' \
      QVX_DESKTOP=1 "$driver/pswhost.exe" "$here/desktop/$script.txt" || status=$?
    echo "exit code $status; the host's record: $status_root/psw_host.txt"
  done <<'EOF'
paper-jam|On the screen: the status window's paper-jam alert. Click Cancel (or close it) to go on.
ink-low|On the screen: the status window's low-ink warning with the ink tanks. Click Close to go on.
EOF
fi

# The printer assistant's window on the status window's machine, until a person closes it.
if [ -x "$driver/qwahost.exe" ]; then
  need_display
  printf '\n==== on the desktop: qwahost demo/desktop/assistant.txt ====\n'
  echo "On the screen: the printer assistant's window on its home page. Try its tabs, then click Close to go on."
  rm -f "$status_root/qwa_host.txt"
  status=0
  WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\qwahost.exe' \
    QVX_DESKTOP=1 "$driver/qwahost.exe" "$here/desktop/assistant.txt" || status=$?
  echo "exit code $status; the host's record: $status_root/qwa_host.txt"
fi

# The printer assistant's other windows, each until a person closes it; then the setup
# back-end's install wizard on the status window's machine, the installation CD in D: (its close
# box does nothing): its first page until a person ends it, then its final page, walked there by
# the host, until the person clicks Finish; then, on a machine of its own whose CD holds the
# companion applications, its language page, where the person picks and installs them.
if [ -x "$driver/qwahost.exe" ]; then
  apps_root="$root-desktop-apps"
  rm -rf "$apps_root"
  "$here/setup.sh" "$build" "$apps_root" >/dev/null
  while IFS='|' read -r script says; do
    need_display
    printf '\n==== on the desktop: qwahost demo/desktop/%s.txt ====\n' "$script"
    echo "$says"
    machine=$status_root
    if [ "$script" = install-apps ]; then machine=$apps_root; fi
    rm -f "$machine/qwa_host.txt"
    status=0
    WINROOT="$machine" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\qwahost.exe' \
      QVX_DESKTOP=1 "$machine/drives/c/WINDOWS/system32/spool/drivers/x64/3/qwahost.exe" \
      "$here/desktop/$script.txt" || status=$?
    echo "exit code $status; the host's record: $machine/qwa_host.txt"
  done <<'EOF'
ink-advanced|On the screen: the printer assistant's ink cartridge page. Print the test page, try the Advanced tab and its network options, then click Close to go on.
topics|On the screen: the printer assistant's features page with its second list dropped. Try the lists and tabs, then click Close to go on.
choose-printer|On the screen: the printer assistant's printer choice. Choose a printer and click OK, or Cancel, to go on.
first-page|On the screen: the setup's install wizard on its first page. Click Cancel, or Next through its pages and then Finish, to go on.
finish|On the screen: the setup's install wizard on its final page. Click Finish to go on.
install-apps|On the screen: the setup's install wizard on its language page, the companion applications on the CD. Pick a language for each, click Next, OK for the CD, then Next to the final page and Finish.
EOF
fi

# The web update on the status window's machine: its main dialog, then its progress window.
if [ -x "$driver/updhost.exe" ]; then
  need_display
  printf '\n==== on the desktop: updhost demo/desktop/update.txt ====\n'
  echo "On the screen: the web update's main dialog, then its progress window. Answer the dialog (OK or Cancel), then click Cancel in the progress window to go on."
  rm -f "$status_root/upd_host.txt"
  status=0
  WINROOT="$status_root" WINPROGRAM='C:\WINDOWS\system32\spool\drivers\x64\3\updhost.exe' \
    QVX_DESKTOP=1 "$driver/updhost.exe" "$here/desktop/update.txt" || status=$?
  echo "exit code $status; the host's record: $status_root/upd_host.txt"
fi

# The alignment wizard over the maintenance test host, on a machine of its own.
wizards="$build/tools/maintenance_wizards/maintenance_wizards"
if [ -x "$wizards" ]; then
  need_display
  wizards_root="$root-desktop-wizards"
  rm -rf "$wizards_root"
  "$here/setup.sh" "$build" "$wizards_root" >/dev/null
  printf '\n==== on the desktop: maintenance_wizards alignment demo/desktop/alignment.txt ====\n'
  echo "On the screen: the alignment wizard. Click Print, type the numbers and click Finish, or Cancel."
  status=0
  WINROOT="$wizards_root" QVX_DESKTOP=1 "$wizards" alignment "$here/desktop/alignment.txt" ||
    status=$?
  echo "exit code $status"
fi
# The uninstaller with its window, on a fresh copy of the demo machine.
need_display
uninstall_root="$root-desktop"
rm -rf "$uninstall_root"
"$here/setup.sh" "$build" "$uninstall_root" >/dev/null
package="$uninstall_root/drives/c/Program Files/Quorvex/QX-400 Series"
mkdir -p "$package/Uninstall"
cp "$build/install/GUI/Uninstall/program/Uninstall.exe" "$package/Uninstall/Uninstall.exe"
cp "$build/outside/uninstall_engine.so" "$package/Uninstall/engine.dll"
printf '\n==== on the desktop: Uninstall.exe ====\n'
echo "On the screen: the uninstaller's window. Click Remove, then Finish (and answer the restart question), or Cancel."
status=0
(cd "$package/Uninstall" && WINROOT="$uninstall_root" ./Uninstall.exe '/O:C:\uninstall.log') ||
  status=$?
echo "exit code $status; its debug log: $uninstall_root/drives/c/uninstall.log"
display_answers || echo "The display $DISPLAY went away while the uninstaller's window was up."
if [ -d "$package" ]; then
  echo "The package is still on the machine ($uninstall_root)."
else
  echo "The package is gone from the machine ($uninstall_root)."
fi
if [ -s "$uninstall_root/restart.log" ]; then
  echo "Windows would restart now: $uninstall_root/restart.log"
fi
