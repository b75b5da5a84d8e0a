#!/usr/bin/env bash
# The two commands of the README:
#   ./run.sh demo   installs what is missing, builds, and runs the demo
#                   (--desktop: and then the system's programs on this desktop, one after the
#                   other, each waiting for the person)
#   ./run.sh test   installs what is missing, checks the C and C++ sources' layout
#                   (clang-format), builds, and runs every test (normal build, each test
#                   program also run whole and shuffled, then the address and
#                   undefined-behaviour sanitizer build, then the thread sanitizer build for
#                   the programs that run threads, then the fuzz targets over their corpora
#                   and a short run of each)
#   ./run.sh fuzz [SECONDS]   builds the fuzz targets and runs each that long (60 s)
#   ./run.sh bench  builds the benchmark programs (Release) and runs each (medians of three runs)
#                   (--peer: and then the registry, profile and file benchmarks beside the same
#                   sources built with Wine's winelib, run by turns, with the peer's medians and
#                   the ratios)
# Options: --no-sanitize (test: skip the address sanitizer build), --no-tsan (test: skip the
# thread sanitizer build), --no-fuzz (test: skip the fuzz targets), --jobs N.
set -euo pipefail
cd "$(dirname "$0")"

# Debian 12 packages the build and the tests need.
PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libgtest-dev libgmock-dev
  libsqlite3-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  libminizip-dev zlib1g-dev libmspack-dev
  libwxgtk3.2-dev libexpat1-dev
  libwxgtk-media3.2-dev gstreamer1.0-plugins-good
  libgtk-3-dev xvfb xauth xdotool x11-apps imagemagick
  clang clang-format
)

# The peer the platform's calls are measured against (bench --peer): Debian's Wine.
PEER_PACKAGES=(wine64 wine64-tools libwine-dev xvfb)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)
sanitize=1
tsan=1
fuzz=1
fuzz_seconds=60
peer=0
command=${1:-}
shift || true
if [ "$command" = fuzz ] && [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  fuzz_seconds=$1
  shift
fi
while [ $# -gt 0 ]; do
  case "$1" in
    --no-sanitize) sanitize=0 ;;
    --no-tsan) tsan=0 ;;
    --no-fuzz) fuzz=0 ;;
    --jobs) jobs=$2; shift ;;
    --desktop) export QVX_DEMO_DESKTOP=1 ;;
    --peer) peer=1 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# The GUI toolkit needs a display even for programs that open no window: without one, a
# virtual display (Xvfb) for the command.
with_display() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a "$@"
  else
    "$@"
  fi
}

# The tree's own C and C++ sources laid out as .clang-format says: the files git knows or
# would add (so not build/; the tree carries no third-party sources), or outside a git
# checkout every such file but build/'s. It runs before the builds, so that a file out of
# layout fails the run at once.
check_format() {
  local patterns=('*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inc')
  local files=() file
  while IFS= read -r file; do
    if [ -f "$file" ]; then files+=("$file"); fi
  done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
             git ls-files --cached --others --exclude-standard -- "${patterns[@]}"
           else
             find . -path ./build -prune -o -type f \( -name '*.c' -o -name '*.cc' \
               -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inc' \) -print
           fi)
  if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Out of layout (above): clang-format -i <file> lays a file out." >&2
    return 1
  fi
}

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
}

# Runs, under the thread sanitizer, the test programs whose code runs threads: the kernel, the
# window system, the controls, the class library, the uninstall engine, the utilities DLL and the
# uninstaller's threaded engine run
# (the tsan test preset picks them by label). Every report of every process, the programs the
# tests start included, goes to a file: any file fails the run, whatever the test made of it.
test_tsan() {
  local reports=build/tsan/reports
  rm -rf "$reports"
  mkdir -p "$reports"
  local run=()
  # The sanitizer needs a fixed layout of memory; as root the run can ask for one itself.
  if [ "$(id -u)" -eq 0 ] && setarch "$(uname -m)" -R true 2>/dev/null; then
    run=(setarch "$(uname -m)" -R)
  fi
  local status=0
  QVX_TSAN_OPTIONS="log_path=$PWD/$reports/report" \
    with_display "${run[@]}" ctest --preset tsan -j "$jobs" || status=$?
  if compgen -G "$reports/report*" >/dev/null; then
    cat "$reports"/report*
    echo "The thread sanitizer reported the above (also in $reports)." >&2
    status=1
  fi
  return $status
}

# Runs every fuzz target for `seconds`, `parallel` at a time. New inputs go to
# build/fuzz/work/<target> (the corpora in fuzz/corpus stay as written); a crash, leak or hang
# leaves its input in build/fuzz/findings/<target> and fails the run. With 0 seconds the
# targets only run their seed and regression corpora once.
run_fuzz() {
  local seconds=$1 parallel=$2
  local targets=() status=0
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
  rm -rf build/fuzz/findings
  mkdir -p build/fuzz/findings build/fuzz/work build/fuzz/logs
  rm -f build/fuzz/logs/*.status
  local running=0
  for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/work/$target" "build/fuzz/findings/$target"
    local args=(-artifact_prefix="build/fuzz/findings/$target/" -timeout=25 -rss_limit_mb=3072)
    if [ "$seconds" -eq 0 ]; then
      args+=(-runs=0)
    else
      args+=(-max_total_time="$seconds" "build/fuzz/work/$target")
    fi
    # A corpus folder with no file yet is not in git: only those there are given.
    local corpora=()
    for kind in seed regression; do
      [ -d "fuzz/corpus/$target/$kind" ] && corpora+=("fuzz/corpus/$target/$kind")
    done
    ( if ! "build/fuzz/fuzz/fuzz_$target" "${args[@]}" "${corpora[@]}" \
          >"build/fuzz/logs/$target.log" 2>&1; then
        echo "fuzz: $target failed; its log: build/fuzz/logs/$target.log" >&2
        tail -40 "build/fuzz/logs/$target.log" >&2
        echo 1 >"build/fuzz/logs/$target.status"
        exit 1
      fi
      echo 0 >"build/fuzz/logs/$target.status" ) &
    running=$((running + 1))
    # As for the whole runs: `wait -n` paces, each target's own file tells its result.
    if [ "$running" -ge "$parallel" ]; then
      wait -n 2>/dev/null || true
      running=$((running - 1))
    fi
  done
  wait
  for target in "${targets[@]}"; do
    if [ "$(cat "build/fuzz/logs/$target.status" 2>/dev/null)" != 0 ]; then
      [ -f "build/fuzz/logs/$target.status" ] ||
        echo "fuzz: $target ended without a result; its log: build/fuzz/logs/$target.log" >&2
      status=1
    fi
  done
  return $status
}

# --- Test programs run whole ------------------------------------------------------------
# ctest gives every test a process of its own, which hides what one test leaves for the next.
# Each test program of `dir` (the list its build writes) also runs once as one process, its
# tests shuffled by one seed (printed; QVX_TEST_SEED picks it), `parallel` programs at a time.
# A failing program's output goes to build/<preset>/whole/<program>.log and fails the run.
run_whole_programs() {
  local dir=$1 parallel=$2
  if [ -z "${DISPLAY:-}" ]; then
    # The toolkit's programs need a display: one virtual display for them all.
    xvfb-run -a bash -c "$(declare -f run_whole_programs); run_whole_programs $(printf %q "$dir") $parallel"
    return
  fi
  local seed=${QVX_TEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
  local logs status=0 running=0
  rm -rf "$dir/whole"
  mkdir -p "$dir/whole"
  logs=$(cd "$dir/whole" && pwd)
  echo "Test programs run whole, shuffled with --gtest_random_seed=$seed"
  local name program folder
  # Each program's result goes to a file of its own: `wait -n` only paces the runs, since bash
  # may report a child that ended at the same moment as another as no child at all.
  while read -r name program folder; do
    [ -n "$name" ] || continue
    ( cd "$folder" || exit 1
      if ! "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1; then
        echo "whole run: $name failed with --gtest_random_seed=$seed; its log: $logs/$name.log" >&2
        grep -E '^\[  FAILED  \]' "$logs/$name.log" >&2 || tail -40 "$logs/$name.log" >&2
        echo 1 >"$logs/$name.status"
        exit 1
      fi
      echo 0 >"$logs/$name.status" ) &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
      wait -n 2>/dev/null || true
      running=$((running - 1))
    fi
  done <"$dir/test_programs.txt"
  wait
  while read -r name program folder; do
    [ -n "$name" ] || continue
    if [ "$(cat "$logs/$name.status" 2>/dev/null)" != 0 ]; then
      [ -f "$logs/$name.status" ] || echo "whole run: $name ended without a result; its log: $logs/$name.log" >&2
      status=1
    fi
  done <"$dir/test_programs.txt"
  return $status
}
# -------------------------------------------------------------------------------------------

# Runs every benchmark program of `dir` with `args` (--small: once, at a small size). The
# uninstaller's benchmarks start the GUI toolkit, which needs a display.
run_benchmarks() {
  local dir=$1
  shift
  local status=0
  for program in "$dir"/bench/bench_*; do
    [ "$(basename "$program")" = bench_version_program ] && continue
    with_display "$program" "$@" || { echo "benchmark: $program failed" >&2; status=1; }
  done
  return $status
}

case "$command" in
  bench)
    if [ "$peer" -eq 1 ]; then install_missing "${PEER_PACKAGES[@]}"; else install_missing; fi
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target benchmarks
    run_benchmarks build/release
    if [ "$peer" -eq 1 ]; then
      echo
      echo "Beside the peer (Wine), by turns, medians of three runs:"
      bench/peer/build.sh build/peer
      bench/peer/compare.sh build/release/bench build/peer 3
    fi
    ;;
  demo)
    install_missing
    build default
    # --desktop shows the programs on the person's X display; without one, the virtual display
    # of with_display would show them to nobody, and the demo runs headless only.
    if [ "${QVX_DEMO_DESKTOP:-0}" = 1 ] && [ -z "${DISPLAY:-}" ]; then
      echo "No display (DISPLAY is not set): the demo runs headless, without its desktop part."
      unset QVX_DEMO_DESKTOP
    fi
    with_display demo/run-demo.sh build/default
    ;;
  test)
    install_missing
    check_format
    build default
    with_display ctest --preset default -j "$jobs"
    run_whole_programs build/default "$jobs"
    # The benchmarks run once, small, so that they keep working; no time fails the run.
    run_benchmarks build/default --small
    if [ "$sanitize" -eq 1 ]; then
      build sanitize
      with_display ctest --preset sanitize -j "$jobs"
    fi
    if [ "$tsan" -eq 1 ]; then
      build tsan
      test_tsan
    fi
    if [ "$fuzz" -eq 1 ]; then
      build fuzz
      run_fuzz 0 "$jobs"
      # A short run each, several at a time, so that a new crash fails here.
      run_fuzz 20 $(( (jobs + 1) / 2 ))
    fi
    ;;
  fuzz)
    install_missing
    build fuzz
    run_fuzz 0 "$jobs"
    run_fuzz "$fuzz_seconds" "$jobs"
    ;;
  *)
    echo "usage: $0 demo|test|fuzz|bench [SECONDS] [--no-sanitize] [--no-tsan] [--no-fuzz] [--jobs N] [--desktop] [--peer]" >&2
    exit 2
    ;;
esac
