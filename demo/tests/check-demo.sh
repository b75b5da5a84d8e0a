#!/usr/bin/env bash
# Runs the demo into a machine of its own and checks that the uninstaller removed the package:
# its files, registry keys, shortcuts, printer and driver, and its entries in the uninstall log;
# that the utilities dialogs left their pictures, that the status window's scripts left
# theirs with the callbacks of the user's answers, and the alignment wizard its pages'.
# Usage: check-demo.sh <source folder> <build folder>
set -euo pipefail
source_dir=${1:?source folder}
build=${2:?build folder}
# Under the address sanitizer, the GUI toolkit's own leaks at the program's end are not ours.
export LSAN_OPTIONS="suppressions=$source_dir/cmake/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="detect_odr_violation=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
output=$("$source_dir/demo/run-demo.sh" "$build" "$root/machine")
after=${output#*==== the machine after the uninstall ====}
[ "$after" != "$output" ] || { echo "the demo did not run the uninstaller"; exit 1; }
status=0
for gone in 'QX-400 Series\' 'qx400.inf' 'readme.txt' 'Manual.lnk' 'Uninstall.exe' \
    'HKEY_LOCAL_MACHINE\SOFTWARE\Quorvex\QX-400 Series' \
    'HKEY_LOCAL_MACHINE\SOFTWARE\QuorvexInkjet' 'HKEY_CURRENT_USER\Software\Quorvex' \
    'Printers\Quorvex QX-400 Series' 'Version-3\Quorvex QX-400 Series' ',Quorvex QX-400 Series'; do
  if grep -qF -- "$gone" <<<"$after"; then
    echo "still there after the uninstall: $gone"
    status=1
  fi
done
# Network printing went by its own uninstall actions: the scan service was stopped and deleted
# and the printer's network port removed; with no window in a silent run, the engine's log
# holds the message the component sends the uninstaller.
for gone in 'QX4NetScan' 'IP_192.168.1.40' 'qx4net.exe' 'Network_'; do
  if grep -qF -- "$gone" <<<"$after"; then
    echo "still there after the uninstall: $gone"
    status=1
  fi
done
grep -qF "UninstallEngine: no uninstaller shows the message Network printing: " <<<"$output" ||
  { echo "the network component's message did not reach the engine's channel"; status=1; }
# The utilities dialogs were opened on the machine and left their pictures; the country list
# holds the phone-number file's countries.
for dialog in country version options; do
  [ -s "$root/machine/pictures/utilities-$dialog.png" ] || { echo "no picture of the $dialog dialog"; status=1; }
done
# The status window's scripts left their alerts' pictures, and the host's record of each holds
# the callbacks of the user's answer: Cancel of the paper jam cancels the print and ends the
# alert; the low-ink warning takes the error record of the black ink and its Close ends the
# alert; Continue of the paper out
# asks whether it is gone, and the all-clear ends the alert.
status_root="$root/machine-status"
for script in paper-jam ink-low paper-out; do
  [ -s "$status_root/$script.png" ] || { echo "no picture of the status window's $script"; status=1; }
done
expect_callbacks() {
  local script=$1; shift
  local got
  got=$(grep -o 'event=callback.*' "$status_root/records/$script.txt" 2>/dev/null | tr '\t' ' ' || true)
  if [ "$got" != "$(printf '%s\n' "$@")" ]; then
    printf 'the host record of %s holds the callbacks\n%s\n' "$script" "$got"
    status=1
  fi
}
expect_callbacks paper-jam 'event=callback code=4 value=0 data= answer=0' \
  'event=callback code=2 value=0 data= answer=0'
expect_callbacks ink-low 'event=callback code=8 value=0 data=02 00 00 00 00 00 answer=0' \
  'event=callback code=2 value=0 data= answer=0'
expect_callbacks paper-out 'event=callback code=6 value=0 data= answer=1' \
  'event=callback code=2 value=0 data= answer=0'
# The web update's script left the pictures of its windows, and its host heard the proxy the
# machine keeps and the cancelled download.
for picture in main proxy stage1 stage2 stage3 stage5; do
  [ -s "$status_root/update-$picture.png" ] || { echo "no picture of the web update's $picture"; status=1; }
done
expect_callbacks update 'event=callback code=1 proxy=proxy.example port=8080' 'event=callback code=2'
# The setup back-end's scripts left their pages' pictures. Cancel on the first page and Finish
# on the final page each closed the printer session (code 8) and shut the assistant down (code
# 6), started the all-in-one centre and Startdeck and placed Startdeck's desktop icon; the
# walk to the final page opened the registration address on the way.
for picture in first-page/backend-first-page finish/backend-offers-page \
    finish/backend-registration-page finish/backend-final-page; do
  [ -s "$root/machine-backend-${picture%%/*}/${picture#*/}.png" ] ||
    { echo "no picture ${picture#*/} of the setup back-end"; status=1; }
done
for script in first-page finish; do
  backend_root="$root/machine-backend-$script"
  got=$(grep -o 'event=callback.*' "$backend_root/records/backend-$script.txt" 2>/dev/null |
    tr '\t' ' ' | tail -2 || true)
  if [ "$got" != "$(printf '%s\n' 'event=callback code=8 param=0 answer=0' \
      'event=callback code=6 param=0 answer=0')" ]; then
    printf "the host record of the back-end's %s ends with the callbacks\n%s\n" "$script" "$got"
    status=1
  fi
  grep -q 'event=missed' "$backend_root/records/backend-$script.txt" &&
    { echo "a step of the back-end's $script missed its window"; status=1; }
  for program in 'Centre\qvxcentre.exe' 'Startdeck\qvxdeck.exe'; do
    grep -qF "$program" "$backend_root/launches.txt" 2>/dev/null ||
      { echo "the back-end's $script did not start $program"; status=1; }
  done
  [ -s "$backend_root/drives/c/Documents and Settings/All Users/Desktop/Quorvex Startdeck.lnk" ] ||
    { echo "the back-end's $script placed no Startdeck icon"; status=1; }
  cmp -s "$source_dir/demo/drives/d/pubs/plova.xml" \
    "$backend_root/drives/c/Program Files/Quorvex/Plova/plova.xml" ||
    { echo "the back-end's $script did not copy the participation file from the CD"; status=1; }
done
grep -qF 'iexplore.exe"  http://www.quorvex.example/?func=registration' \
  "$root/machine-backend-finish/launches.txt" 2>/dev/null ||
  { echo "the walk to the final page did not open the registration address"; status=1; }
# The back-end with the demo CD's companion applications pictured its language page, the fax
# program's progress window and the final page, started each installer from the language folder
# the user picked (the lists' order is the file system's: either of its two languages) and
# stored each application's language identifier under its folder's name; Finish ended it.
apps_root="$root/machine-backend-install-apps"
for picture in backend-language-page backend-progress backend-final-page; do
  [ -s "$apps_root/$picture.png" ] || { echo "no picture $picture of the back-end's installs"; status=1; }
done
language_id() {
  case $1 in
    French) echo 1036 ;; German) echo 1031 ;; Spanish) echo 1034 ;; Italian) echo 1040 ;;
  esac
}
stored=${output#*the applications\' language identifiers it stored:}
for app in 'fax|French German|faxsetup.exe /quiet|fax' 'ocr|German Spanish|setup.exe /lang:|OCR' \
    'photo|French Italian|photosetup.exe /s|photo'; do
  IFS='|' read -r path languages tail value <<<"$app"
  started=
  for language in $languages; do
    if grep -qxF "D:\\$path\\$language\\$tail" \
        <(tr '\t' '\n' <"$apps_root/launches.txt" 2>/dev/null | sed -n 's/^command=//p'); then
      started=$language
    fi
  done
  if [ -z "$started" ]; then
    echo "the back-end did not start the $path installer from a language folder"
    status=1
  elif ! grep -qE "^ +$value +REG_SZ +$(language_id "$started")\$" <<<"$stored"; then
    echo "the back-end did not store $started's identifier for $value"
    status=1
  fi
done
got=$(grep -o 'event=callback.*' "$apps_root/records/backend-install-apps.txt" 2>/dev/null |
  tr '\t' ' ' | tail -2 || true)
[ "$got" = "$(printf '%s\n' 'event=callback code=8 param=0 answer=0' \
    'event=callback code=6 param=0 answer=0')" ] ||
  { printf "the back-end's installs end with the callbacks\n%s\n" "$got"; status=1; }
grep -q 'event=missed' "$apps_root/records/backend-install-apps.txt" &&
  { echo "a step of the back-end's installs missed its window"; status=1; }
# The maintenance wizards ran over their test host: the alignment's, the cleaning's and the ink
# reorder's pictures, the one record of the alignment numbers sent and the wizard's end.
for page in align-start align-values align-typed cleaning-start cleaning-page2 reorder \
  verification-problem verification-statement; do
  [ -s "$root/machine-wizards/pictures/$page.png" ] || { echo "no picture $page of the maintenance wizards"; status=1; }
done
grep -qx 'alignment record: type 0, values 3 4 12 18 12 18 0 0 0 0 0' <<<"$output" ||
  { echo "the alignment wizard did not store the numbers"; status=1; }
grep -qx 'shut down for caller 7' <<<"$output" || { echo "the alignment wizard did not end"; status=1; }
# The statement's choices reached the verification page's lists; a choice of an entry a list
# does not hold, or of a control that is no list, is a step that could not run.
for chosen in 'chose entry 2 of 6146' 'chose entry 1 of 6145' 'chose entry 0 of 6147'; do
  grep -qx "$chosen" <<<"$output" || { echo "the statement did not run: $chosen"; status=1; }
done
printf 'ink 2 0x50 0x30\nchoose 6146 4294967295\nchoose 6146 40\nchoose 6057 0\n' >"$root/choose.txt"
choose_status=0
choose_errors=$(WINROOT="$root/machine-wizards" \
  "$build/tools/maintenance_wizards/maintenance_wizards" statement "$root/choose.txt" 2>&1 >/dev/null) ||
  choose_status=$?
[ $choose_status -eq 1 ] || { echo "choices the page cannot take ended with $choose_status"; status=1; }
for line in 'line 2: the wizard'"'"'s page has no list 6146 with entry 4294967295' \
  'line 3: the wizard'"'"'s page has no list 6146 with entry 40' \
  'line 4: the wizard'"'"'s page has no list 6057 with entry 0'; do
  grep -qxF "maintenance_wizards: $line" <<<"$choose_errors" ||
    { echo "a choice the page cannot take was not named: $line"; status=1; }
done
grep -qx '  Germany' <<<"$output" || { echo "the country list lacks the phone file's countries"; status=1; }
grep -qF 'UninstallEngine: DoUninstall succeeded' <<<"$output" || { echo "the engine failed"; status=1; }
[ $status -eq 0 ] || printf '%s\n' "$after"
exit $status
