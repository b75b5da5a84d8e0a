#!/usr/bin/env bash
# The demo's programs on a desktop, driven as a person would: on an X screen of its own (Xvfb),
# with xdotool for the hands and window_watch for the eyes, which see every window that comes
# and goes, even one that is up for a moment only.
#   uninstaller  the uninstaller's window on the demo machine: Remove, the progress popup, the
#                end page, Finish, Yes to the restart question; the package is gone and the
#                restart is asked for.
#   demo         ./run.sh demo --desktop's part: the paper-jam alert, the low-ink warning, the
#                assistant's window, the setup's install wizard (Cancel on its first page, Finish
#                on its final page, then the companion applications' languages picked and
#                installed on the way to Finish), the web update, the alignment wizard and the
#                uninstaller's window come in turn, each found by its title and closed, and the
#                run ends when the last one is closed.
#   display-gone the screen goes away while the paper-jam alert is up: the run ends, saying so;
#   display-gone-late  the same while the uninstaller's window is up.
# Every wait is bounded; a person's display is never used.
# Usage: check-desktop.sh <source folder> <build folder> <mode>
set -uo pipefail
source_dir=${1:?source folder}
build=${2:?build folder}
mode=${3:?mode}
watch_program="$build/demo/window_watch"

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: the desktop test cannot run (./run.sh test installs it)."
    exit 77
  fi
done

export LSAN_OPTIONS="suppressions=$source_dir/cmake/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="detect_odr_violation=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
work=$(mktemp -d)
server=
watcher=
program=
cleanup() {
  # The program runs in a process group of its own, with the programs it starts.
  [ -n "$program" ] && kill -- "-$program" 2>/dev/null
  for pid in $watcher $server; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/watch.log" ] && { echo "--- the windows seen:"; cat "$work/watch.log"; }
  [ -f "$work/run.log" ] && { echo "--- the run's output:"; tail -40 "$work/run.log"; }
  exit 1
}

# A screen of its own: Xvfb writes the display number it took to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY
"$watch_program" >"$work/watch.log" 2>&1 &
watcher=$!
for _ in $(seq 100); do grep -q watching "$work/watch.log" && break; sleep 0.1; done

# The window of that title once it is shown (its id), within `seconds`.
window() {
  local title=$1 seconds=${2:-30} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# True once no window of that title is shown, within `seconds`.
gone() {
  local title=$1 seconds=${2:-30}
  for _ in $(seq $((seconds * 10))); do
    xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# A left click at a point of the window (its client coordinates: the screen has no window
# manager, so no frame).
click() {
  local id=$1 x=$2 y=$3 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}

# A key pressed in the window: with no window manager keys go to the window under the pointer.
key() {
  local id=$1 name=$2 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key "$name"
}

# Escape in the window of that title until it is gone: a key that comes while the window is
# still being set up on the screen may go unseen.
escape() {
  local id=$1 title=$2
  for _ in 1 2 3 4 5; do
    key "$id" Escape
    gone "$title" 3 && return 0
  done
  return 1
}

# The number of colours in a rectangle of the window: 1 where it shows only its background.
colours() {
  local id=$1 x=$2 y=$3 w=$4 h=$5 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage "png24:$work/part.png" &&
    convert "$work/part.png" -format %k info:
}

# Waits, at most `seconds`, until a rectangle of the window shows more than its background: a
# window is mapped before its controls have drawn, the more so in a slow (sanitizer's) build.
until_drawn() {
  local id=$1 x=$2 y=$3 w=$4 h=$5 seconds=$6
  for _ in $(seq $((seconds * 5))); do
    [ "$(colours "$id" "$x" "$y" "$w" "$h")" -gt 1 ] && return 0
    sleep 0.2
  done
  return 1
}

# The question box of the uninstaller (GTK's message dialog): its buttons share the bottom
# row, No on the left half and Yes on the right.
answer_yes() {
  local id=$1 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + WIDTH * 3 / 4)) $((Y + HEIGHT - 16)) click 1
}

# Waits up to `seconds` for the program to end; its exit code, or fails.
ended() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.1
  done
  fail "the program did not end within $seconds s"
}

# The setup's install wizard, twice: Cancel on its first page, then, once the host has walked
# the second wizard to its final page (where Back was is background only, and Finish is where
# Cancel was), Finish. Its close box does nothing.
install_wizard() {
  local setup
  setup=$(window "$setup_title" 30) || fail "no install wizard after the assistant window"
  until_drawn "$setup" 475 362 70 24 20 || fail "no Cancel button on the wizard's first page"
  click "$setup" 514 374
  gone "$setup_title" 30 || fail "the install wizard stays after Cancel"
  setup=$(window "$setup_title" 30) || fail "no install wizard for its final page"
  for _ in $(seq 200); do
    [ "$(colours "$setup" 260 362 70 24)" = 1 ] && [ "$(colours "$setup" 475 362 70 24)" -gt 1 ] &&
      break
    sleep 0.1
  done
  [ "$(colours "$setup" 260 362 70 24)" = 1 ] || fail "the install wizard is not on its final page"
  click "$setup" 514 374
  gone "$setup_title" 30 || fail "the install wizard stays after Finish"
}

# The setup's install wizard with the companion applications on the CD, on its language page:
# each list dropped and its first language picked, then Next; OK on the fax program's CD
# request (the smaller window of the same title); once the installers have run, Next on the
# test page and on the registration page, and Finish on the final page.
install_apps_wizard() {
  local setup request X Y WIDTH HEIGHT SCREEN WINDOW
  setup=$(window "$setup_title" 30) || fail "no install wizard with the companion applications"
  until_drawn "$setup" 475 362 70 24 20 || fail "no Next button on the language page"
  sleep 0.5
  for y in 193 225 257; do
    click "$setup" 445 "$y"
    sleep 0.3
    click "$setup" 420 $((y + 20))
    sleep 0.3
  done
  click "$setup" 513 373
  request=
  for _ in $(seq 100); do
    request=$(window "$setup_title" 1) && eval "$(xdotool getwindowgeometry --shell "$request")" &&
      [ "$WIDTH" -lt 500 ] && break
    request=
    sleep 0.1
  done
  [ -n "$request" ] || fail "no CD request after Next on the language page"
  sleep 0.3
  click "$request" 360 148
  for next in 401 401; do
    setup=
    for _ in $(seq 200); do
      setup=$(window "$setup_title" 1) && eval "$(xdotool getwindowgeometry --shell "$setup")" &&
        [ "$WIDTH" -gt 500 ] && break
      setup=
      sleep 0.1
    done
    [ -n "$setup" ] || fail "the install wizard did not come back after the installs"
    until_drawn "$setup" 360 362 70 24 20 || fail "no Next button on the wizard's page"
    sleep 0.5
    click "$setup" "$next" 374
  done
  for _ in $(seq 200); do
    [ "$(colours "$setup" 260 362 70 24)" = 1 ] && break
    sleep 0.1
  done
  [ "$(colours "$setup" 260 362 70 24)" = 1 ] || fail "the install wizard is not on its final page"
  click "$setup" 514 374
  gone "$setup_title" 30 || fail "the install wizard stays after Finish"
}

main_title='Uninstall Quorvex QX-400 Series Software'
progress_title='Removing the QX-400 Series software'
jam_title='Quorvex QX-400 Series USB'
ink_title='Quorvex QX-400 Series - ink is low'
assistant_title='Quorvex Printer Assistant - Office'
setup_title='Quorvex Printer Setup'
update_title='Quorvex Web Update'
update_progress_title='Quorvex Web Update Progress'
wizard_title='Align the Print Cartridges'
ink_page_title='Quorvex Printer Assistant - Quorvex QX-400 Series'
choose_title='Choose a Printer'

# The assistant's windows after its home page, each closed in turn: the ink cartridge page, the
# features page (its list drops by itself, and a click while it is down may only close it) and
# the printer choice.
close_other_assistant_windows() {
  local id
  id=$(window "$ink_page_title" 30) || fail "no ink cartridge page after the assistant window"
  sleep 0.5
  click "$id" 636 436
  gone "$ink_page_title" 30 || fail "the ink cartridge page stays after Close"
  id=$(window "$assistant_title" 30) || fail "no features page after the ink cartridge page"
  sleep 1
  for _ in 1 2 3 4 5; do
    click "$id" 636 436
    gone "$assistant_title" 3 && break
  done
  gone "$assistant_title" 1 || fail "the features page stays after Close"
  id=$(window "$choose_title" 30) || fail "no printer choice after the features page"
  escape "$id" "$choose_title" || fail "the printer choice stays"
}

case "$mode" in
  uninstaller)
    root="$work/machine"
    "$source_dir/demo/setup.sh" "$build" "$root" >/dev/null || fail "setup.sh"
    package="$root/drives/c/Program Files/Quorvex/QX-400 Series"
    mkdir -p "$package/Uninstall"
    cp "$build/install/GUI/Uninstall/program/Uninstall.exe" "$package/Uninstall/"
    cp "$build/outside/uninstall_engine.so" "$package/Uninstall/engine.dll"
    (cd "$package/Uninstall" && WINROOT="$root" exec setsid ./Uninstall.exe '/O:C:\uninstall.log') \
      >"$work/run.log" 2>&1 &
    program=$!
    main=$(window "$main_title") || fail "no uninstaller window"
    until_drawn "$main" 292 316 84 28 20 || fail "no Remove button on the first page"
    click "$main" 334 330
    # The progress popup came and went, and the end page is in the place of the choice:
    # where Remove was is background only, and Finish is where Cancel was.
    gone "$progress_title" 60 || fail "the progress popup stays"
    grep -qx "shown $progress_title" "$work/watch.log" || fail "no progress popup was seen"
    for _ in $(seq 300); do [ "$(colours "$main" 292 316 84 28)" = 1 ] && break; sleep 0.1; done
    [ "$(colours "$main" 292 316 84 28)" = 1 ] || fail "no end page"
    until_drawn "$main" 384 316 84 28 20 || fail "no Finish button on the end page"
    mkdir -p "$build/demo/desktop-pictures"
    import -window "$main" "png24:$build/demo/desktop-pictures/uninstaller-end-page.png"
    click "$main" 426 330
    question=$(window "Restart") || fail "no restart question"
    answer_yes "$question"
    ended "$program" 30
    code=$?
    program=
    [ "$code" = 0 ] || fail "Uninstall.exe ended with exit code $code"
    [ ! -d "$package" ] || fail "the package is still there"
    grep -q 'action=reboot' "$root/restart.log" 2>/dev/null || fail "no restart was asked for"
    grep -q 'UninstallEngine: DoUninstall succeeded' "$root/drives/c/uninstall.log" ||
      fail "the engine failed"
    ;;
  demo)
    QVX_DEMO_DESKTOP=1 setsid "$source_dir/demo/run-demo.sh" "$build" "$work/machine" \
      >"$work/run.log" 2>&1 &
    program=$!
    # The headless part comes first.
    jam=$(window "$jam_title" 240) || fail "no paper-jam alert"
    grep -q "On the screen: the status window's paper-jam alert" "$work/run.log" ||
      fail "the terminal does not say what is on the screen"
    sleep 0.5
    kill -0 "$program" 2>/dev/null || fail "the run ended with the alert up"
    escape "$jam" "$jam_title" || fail "the paper-jam alert stays"
    ink=$(window "$ink_title" 30) || fail "no low-ink warning after the paper jam"
    escape "$ink" "$ink_title" || fail "the low-ink warning stays"
    # The assistant's window: its Close button (of the home page) ends it.
    assistant=$(window "$assistant_title" 30) || fail "no assistant window after the low-ink warning"
    sleep 0.5
    click "$assistant" 636 436
    gone "$assistant_title" 30 || fail "the assistant window stays after Close"
    close_other_assistant_windows
    install_wizard
    install_apps_wizard
    update=$(window "$update_title" 30) || fail "no web update after the install wizard"
    escape "$update" "$update_title" || fail "the web update's main dialog stays"
    progress=$(window "$update_progress_title" 30) || fail "no web update progress window"
    escape "$progress" "$update_progress_title" || fail "the web update's progress window stays"
    # The alignment wizard's start page: its Close ends the wizard.
    wizard=$(window "$wizard_title" 60) || fail "no alignment wizard after the web update"
    sleep 0.5
    click "$wizard" 500 336
    gone "$wizard_title" 30 || fail "the alignment wizard stays after Close"
    main=$(window "$main_title" 60) || fail "no uninstaller window after the alignment wizard"
    kill -0 "$program" 2>/dev/null || fail "the run ended with the uninstaller's window up"
    # Cancel, and Yes to the question whether to quit: the last window is closed.
    click "$main" 426 330
    question=$(window "Uninstall" 30) || fail "no question after Cancel"
    answer_yes "$question"
    ended "$program" 30
    code=$?
    program=
    [ "$code" = 0 ] || fail "the run ended with exit code $code"
    order=$(grep -o "^shown \(Quorvex.*\|Uninstall Quorvex.*\)" "$work/watch.log" | uniq)
    expected=$(printf 'shown %s
' "$jam_title" "$ink_title" "$assistant_title" "$ink_page_title" \
      "$assistant_title" "$setup_title" "$update_title" "$update_progress_title" "$main_title")
    [ "$order" = "$expected" ] || fail "the windows came in the order: $order"
    grep -q "The package is still on the machine" "$work/run.log" || fail "no last line"
    ;;
  display-gone | display-gone-late)
    # The screen goes away while the paper-jam alert is up, or, late, while the uninstaller's
    # window is.
    QVX_DEMO_DESKTOP=1 setsid "$source_dir/demo/run-demo.sh" "$build" "$work/machine" \
      >"$work/run.log" 2>&1 &
    program=$!
    jam=$(window "$jam_title" 240) || fail "no paper-jam alert"
    expected="does not answer (any more): the desktop part ends here"
    if [ "$mode" = display-gone-late ]; then
      escape "$jam" "$jam_title" || fail "the paper-jam alert stays"
      ink=$(window "$ink_title" 30) || fail "no low-ink warning"
      escape "$ink" "$ink_title" || fail "the low-ink warning stays"
      assistant=$(window "$assistant_title" 30) || fail "no assistant window"
      sleep 0.5
      click "$assistant" 636 436
      gone "$assistant_title" 30 || fail "the assistant window stays after Close"
      close_other_assistant_windows
      install_wizard
      install_apps_wizard
      update=$(window "$update_title" 30) || fail "no web update"
      escape "$update" "$update_title" || fail "the web update's main dialog stays"
      progress=$(window "$update_progress_title" 30) || fail "no web update progress window"
      escape "$progress" "$update_progress_title" || fail "the web update's progress window stays"
      wizard=$(window "$wizard_title" 60) || fail "no alignment wizard"
      sleep 0.5
      click "$wizard" 500 336
      gone "$wizard_title" 30 || fail "the alignment wizard stays after Close"
      window "$main_title" 60 >/dev/null || fail "no uninstaller window"
      expected="went away while the uninstaller's window was up"
    fi
    kill "$watcher" "$server"
    wait "$watcher" "$server" 2>/dev/null
    watcher=
    server=
    ended "$program" 60
    code=$?
    program=
    [ "$code" = 0 ] || fail "the run ended with exit code $code"
    grep -q "$expected" "$work/run.log" || fail "the run does not say that the display went away"
    ;;
  *)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
echo "ok: $mode"
