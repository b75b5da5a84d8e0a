#!/usr/bin/env bash
# The uninstaller under faults, on copies of the demo machine with a second product installed:
#   two-products  one product's "Uninstall.exe /S:" keeps what the other still holds, the
#                 other's removes the rest, and nothing neither logged is touched;
#   killed        the run killed with SIGKILL at moments spread over it, by the clock and by the
#                 platform's kill point after a count of removals, then run again: after
#                 each kill the logs read whole, the registry opens and the Add/Remove Programs
#                 entry names an uninstaller that is there; the second run ends with the machine
#                 an uninterrupted run leaves;
#   bad-input     a malformed script, a GUI script or description naming a missing section, an
#                 uninstall log cut in the middle, a Drivers.ini without its sections: an exit
#                 code and a debug log, never a crash or an endless run.
# Usage: check-faults.sh <source folder> <build folder> <mode> [kill moments]
set -euo pipefail
export LC_ALL=C
source_dir=${1:?source folder}
build=${2:?build folder}
mode=${3:?mode}
moments=${4:-}
# The GUI toolkit needs a display even when it opens no window: one server for all the runs.
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "$0" "$@"; fi
export LSAN_OPTIONS="suppressions=$source_dir/cmake/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="detect_odr_violation=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# shellcheck source=machines.sh
source "$source_dir/demo/faults/machines.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# A snapshot without the script the uninstaller writes for each run (its tree differs between
# a first and a second run) and without the logs of the runs.
compared() { grep -v -e '/Temp/uninstall.isf$' "$1"; }

same_machine() {
  local expected=$1 got=$2 what=$3
  if ! diff <(compared "$expected") <(compared "$got") >"$work/diff.txt"; then
    fail "$what: the machine differs from an uninterrupted run's"
    head -40 "$work/diff.txt"
  fi
}

log_text() { tr -d '\r' <"$1/drives/c/$system32_log"; }

# An INI file read whole: every line a section, a key and value, a comment or blank, and the
# last one ended.
whole_ini() {
  local file=$1
  [ -e "$file" ] || return 0
  [ -s "$file" ] || return 1
  [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" = '\n' ] || return 1
  ! tr -d '\r' <"$file" | grep -qv -e '^$' -e '^\[.*\]$' -e '=' -e '^;'
}

arp_key() { printf 'HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%s' "$1"; }

two_products() {
  make_machine "$work/one"
  uninstall "$work/one" "$folder_a" a || fail "the first product's uninstall on a machine of its own: exit code $?"
  snapshot "$work/one" >"$work/one-after.txt"

  make_machine "$work/m"
  snapshot "$work/m" >"$work/one-before.txt"
  add_second_product "$work/m"
  snapshot "$work/m" >"$work/before.txt"
  uninstall "$work/m" "$folder_a" a || fail "the first product's uninstall: exit code $?"
  snapshot "$work/m" >"$work/after-a.txt"
  # What the second product added to the machine stays whole, and the items both logged.
  comm -23 <(sort -u "$work/before.txt") <(sort -u "$work/one-before.txt") |
    grep -v -e '^$' -e 'QorFiles.ulf$' -e '/Temp/uninstall.isf$' >"$work/second.txt"
  for kept in 'zarnboth.txt$' '^"Both"="1"$' '^"StartLog"=' '^"LogLevel"=' \
      '^\[HKEY_LOCAL_MACHINE\\SOFTWARE\\QuorvexInkjet\\PrintDriver\]$'; do
    grep -e "$kept" "$work/before.txt" >>"$work/second.txt"
  done
  while IFS= read -r line; do
    grep -qxF -- "$line" "$work/after-a.txt" || fail "the first product's uninstall took: $line"
  done <"$work/second.txt"
  [ -e "$work/m/drives/c/$folder_a" ] && fail "the first product's folder stays"
  WINROOT="$work/m" "$reg" query "$(arp_key "$product_a")" >/dev/null 2>&1 &&
    fail "the first product's Add/Remove Programs entry stays"
  log_text "$work/m" >"$work/log-a.txt"
  grep -qF ",$product_a" "$work/log-a.txt" && fail "the uninstall log still names $product_a"
  for shared in InkjetSettings Common; do
    awk -v s="[${shared}_Special]" '$0 == s { on = 1; next } /^\[/ { on = 0 } on' "$work/log-a.txt" |
      grep -qx "InstalledBy=$product_b" || fail "$shared is not left to $product_b alone"
  done
  grep -qx "\\[Manual_Files,$product_b\\]" "$work/log-a.txt" || fail "the second product's log went"

  uninstall "$work/m" "$folder_b" b || fail "the second product's uninstall: exit code $?"
  snapshot "$work/m" >"$work/after-b.txt"
  # Both gone: the machine is the one that had the first product alone, uninstalled.
  same_machine "$work/one-after.txt" "$work/after-b.txt" "after both uninstalls"
  [ $status -eq 0 ] || tr -d '\r' <"$work/m/drives/c/uninstall-b.log"
}

now_ms() { date +%s%3N; }

# What a kill at one moment left, checked and finished by a second run. $1 the machine, $2 the
# moment's name; the first run has ended or been killed.
after_kill() {
  local m=$1 what=$2
  local program_dir="$m/drives/c/$folder_a/Uninstall"
  whole_ini "$m/drives/c/$system32_log" || fail "$what: the uninstall log is torn"
  whole_ini "$m/drives/c/$folder_a/config/Drivers.ini" || fail "$what: Drivers.ini is torn"
  WINROOT="$m" "$reg" query 'HKLM\SOFTWARE' >/dev/null || fail "$what: the registry does not open"
  if WINROOT="$m" "$reg" query "$(arp_key "$product_a")" >/dev/null 2>&1 &&
      [ ! -e "$program_dir/Uninstall.exe" ]; then
    fail "$what: the Add/Remove Programs entry names an uninstaller that is gone"
  fi
  if [ -e "$program_dir/Uninstall.exe" ]; then
    rm -f "$m/drives/c/uninstall-a.log"
    uninstall "$m" "$folder_a" a || fail "$what: the second run's exit code is $?"
    # What the first run removed is done for the second, not an error: no item is named as
    # remaining. (An uninstall action cut short and run again on what it had already removed
    # still fails, as its own rules say, without keeping anything.)
    if tr -d '\r' <"$m/drives/c/uninstall-a.log" | grep -e ' remains (' -e 'could not remove '; then
      fail "$what: the second run names items as remaining"
    fi
  fi
  snapshot "$m" >"$m.txt"
  # The one window the design leaves: killed in the uninstaller's last steps, after the log's
  # last save (nothing names the product, nor its Add/Remove Programs entry), while it removes
  # its own program, engine and product file and their folders. Nothing is left that could
  # start a second run there (a run from a copy of the program would close the window); what
  # of those remains is set aside only when it is what the order of that last step can leave,
  # the rest of its order (a file left keeps all after it, and its folder), and nothing else may
  # differ.
  if ! grep -q "$product_a" "$m/drives/c/$system32_log" 2>/dev/null &&
      ! WINROOT="$m" "$reg" query "$(arp_key "$product_a")" >/dev/null 2>&1; then
    local own="./c/$folder_a" files=() f
    for f in config/product.ini Uninstall/engine.dll Uninstall/Uninstall.exe; do
      grep -q -e "  $own/$f\$" "$m.txt" && files+=("$f")
    done
    grep -v -x -F -e "$own/" -e "$own/Uninstall/" -e "$own/config/" "$m.txt" |
      grep -v -e "  $own/Uninstall/Uninstall.exe\$" -e "  $own/Uninstall/engine.dll\$" \
        -e "  $own/config/product.ini\$" >"$m.rest.txt" || true
    if ! cmp -s "$m.txt" "$m.rest.txt"; then
      # The files go in that order: those left are the last ones of it. Each keeps its folder.
      local order="config/product.ini Uninstall/engine.dll Uninstall/Uninstall.exe"
      local suffix=0
      for f in "$order" "${order#* }" "${order##* }" ""; do
        [ "${files[*]:-}" = "$f" ] && suffix=1
      done
      for f in "${files[@]}"; do
        grep -q -x -F -e "$own/${f%/*}/" "$m.txt" || suffix=0
      done
      if [ $suffix -eq 1 ]; then
        echo "$what: in the uninstaller's last steps; its own ${files[*]:-folders} set aside"
        mv "$m.rest.txt" "$m.txt"
      else
        fail "$what: the uninstaller's last step left what its order cannot: ${files[*]}"
      fi
    fi
  fi
  same_machine "$work/reference.txt" "$m.txt" "$what"
}

# One run killed by the platform as it starts the removal after its n-th (the kill point);
# returns 0 when it was killed, 1 when the run ended first.
killed_after() {
  local m=$1 count=$2
  local code=0
  # In the background, so that the shell does not report each kill.
  (cd "$m/drives/c/$folder_a/Uninstall" &&
    exec env WINROOT="$m" QVX_KILL_AFTER_REMOVALS="$count" timeout 50 ./Uninstall.exe /S: \
      '/O:C:\uninstall-a.log' >"$m/killed.out" 2>&1) &
  wait $! 2>/dev/null || code=$?
  [ $code -eq 137 ]
}

killed() {
  make_machine "$work/template"
  add_second_product "$work/template"
  cp -a "$work/template" "$work/reference"
  local start end
  start=$(now_ms)
  uninstall "$work/reference" "$folder_a" a || fail "the uninterrupted run: exit code $?"
  end=$(now_ms)
  snapshot "$work/reference" >"$work/reference.txt"
  local length=$((end - start))
  # Twenty moments, or as many as fit in about 30 seconds where a run is slow (the sanitizer's).
  if [ -z "$moments" ]; then
    moments=$((30000 / (2 * length + 300)))
    [ $moments -le 20 ] || moments=20
    [ $moments -ge 5 ] || moments=5
  fi
  echo "an uninterrupted run takes ${length} ms; $moments kill moments"
  local i
  for ((i = 1; i <= moments; i++)); do
    local m="$work/m$i"
    rm -rf "$m"
    cp -a "$work/template" "$m"
    local at=$((length * i / (moments + 1)))
    local program_dir="$m/drives/c/$folder_a/Uninstall"
    (cd "$program_dir" && exec env WINROOT="$m" ./Uninstall.exe /S: '/O:C:\uninstall-a.log' \
      >"$m/killed.out" 2>&1) &
    local pid=$!
    sleep "$(printf '%d.%03d' $((at / 1000)) $((at % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    after_kill "$m" "killed at ${at} ms"
    rm -rf "$m"
  done

  # By the count of removals: the run's count found by halving, then moments spread over it and
  # each of its last removals (the uninstaller's own component: its entry, its files, the log's
  # last saves, its program and folders).
  local m="$work/count" low=0 high=1
  while :; do
    rm -rf "$m"
    cp -a "$work/template" "$m"
    killed_after "$m" "$high" || break
    low=$high
    high=$((high * 2))
    if [ $high -gt 100000 ]; then
      fail "the kill point never let a run end"
      return
    fi
  done
  while [ $((high - low)) -gt 1 ]; do
    local mid=$(((low + high) / 2))
    rm -rf "$m"
    cp -a "$work/template" "$m"
    if killed_after "$m" "$mid"; then low=$mid; else high=$mid; fi
  done
  # `low` removals are made and the next kills the run: a run makes `high` removals.
  local counts=() spread=$((moments / 2))
  for ((i = 1; i <= spread; i++)); do counts+=($((high * i / (spread + 1)))); done
  local last=12
  [ "$moments" -ge 20 ] || last=6
  for ((i = last; i >= 1; i--)); do [ $((high - i)) -gt 0 ] && counts+=($((high - i))); done
  echo "a run makes $high removals; kills after ${counts[*]}"
  local count
  for count in $(printf '%s\n' "${counts[@]}" | sort -n -u); do
    rm -rf "$m"
    cp -a "$work/template" "$m"
    killed_after "$m" "$count" || { fail "the run was not killed after $count removals"; continue; }
    after_kill "$m" "killed after $count removals"
  done
  rm -rf "$m"
}

# A case of bad input on a fresh machine: the uninstaller must end by itself within the time
# (its exit code is 0 by design, a crash or a kill is not), and its debug log says why; where
# the run cannot start, the package and its logs stay as they were.
bad_case() {
  local name=$1 starts=$2 line=$3
  shift 3
  local m="$work/$name"
  snapshot "$m" >"$work/$name-before.txt"
  local code=0
  uninstall "$m" "$folder_a" a "$@" || code=$?
  echo "$name: exit code $code"
  if [ $code -eq 124 ] || [ $code -ge 128 ]; then fail "$name: the uninstaller did not end by itself ($code)"; fi
  [ -s "$m/drives/c/uninstall-a.log" ] || fail "$name: no debug log"
  tr -d '\r' <"$m/drives/c/uninstall-a.log" | grep -qF -- "$line" ||
    fail "$name: the debug log lacks: $line"
  if [ "$starts" = no ]; then
    snapshot "$m" >"$work/$name-after.txt"
    same_machine "$work/$name-before.txt" "$work/$name-after.txt" "$name"
  fi
  tr -d '\r' <"$m/drives/c/uninstall-a.log" | grep -v '^$' | tail -4
}

bad_input() {
  make_machine "$work/template"
  local config="drives/c/$folder_a/config"

  cp -a "$work/template" "$work/script"
  printf '[Version\nScriptVersion=10.5.0\n[Uninstall]\nUninstaller=7\n\001\002[\n' \
    >"$work/script/drives/c/bad.isf"
  bad_case script either 'IniFile::Read C:\bad.isf [line 1]: Data found that does not belong' \
    '/I:C:\bad.isf'

  cp -a "$work/template" "$work/gui"
  sed -i 's/^RunSection(Removed)/RunSection(NoSuchSection)/; s/^\[Choose.Init\]/[Choose.Gone]/' \
    "$work/gui/$config/uninstall.cgf"
  bad_case gui either 'UninstallEngine: DoUninstall'

  # A description whose main window and tree name what is not there: a silent run does not
  # show it, and removes the package as ever.
  cp -a "$work/template" "$work/description"
  sed -i 's/<Window ID="Choose">/<Window ID="Elsewhere">/; s/ROOTNAME="Uninstall"/ROOTNAME="NoSuchRoot"/' \
    "$work/description/$config/uninstall.xml"
  bad_case description either 'UninstallEngine: DoUninstall succeeded'

  cp -a "$work/template" "$work/cut"
  local log="$work/cut/drives/c/$system32_log"
  # Half of it, ending in the middle of a line.
  head -c $(($(wc -c <"$log") / 2)) "$log" >"$log.cut"
  printf 'HKLM,SOFTW' >>"$log.cut"
  mv "$log.cut" "$log"
  bad_case cut no 'QorFiles.ulf ends in the middle of a line: it was cut short, and nothing is removed.'

  cp -a "$work/template" "$work/drivers"
  tr -d '\r' <"$work/template/$config/Drivers.ini" | grep -v -e '^\[' -e '^;' \
    >"$work/drivers/$config/Drivers.ini"
  bad_case drivers either 'Drivers.ini [line 1]: Data found that does not belong to any section'
}

case $mode in
  two-products) two_products ;;
  killed) killed ;;
  bad-input) bad_input ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
exit $status
