#!/usr/bin/env bash
# The two commands of the README:
#   ./run.sh demo   installs what is missing, builds, and runs the demo
#   ./run.sh test   installs what is missing, builds, and runs every test
#                   (normal build, then the address and undefined-behaviour sanitizer build,
#                   then the thread sanitizer build for the programs that run threads)
# Options: --no-sanitize (test: skip the address sanitizer build), --no-tsan (test: skip the
# thread sanitizer build), --jobs N.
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
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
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
command=${1:-}
shift || true
while [ $# -gt 0 ]; do
  case "$1" in
    --no-sanitize) sanitize=0 ;;
    --no-tsan) tsan=0 ;;
    --jobs) jobs=$2; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
}

# Runs, under the thread sanitizer, the test programs whose code runs threads: the kernel, the
# window system, the controls, the class library, the uninstall engine and the utilities DLL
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
    "${run[@]}" ctest --preset tsan -j "$jobs" || status=$?
  if compgen -G "$reports/report*" >/dev/null; then
    cat "$reports"/report*
    echo "The thread sanitizer reported the above (also in $reports)." >&2
    status=1
  fi
  return $status
}

case "$command" in
  demo)
    install_missing
    build default
    exec demo/run-demo.sh build/default
    ;;
  test)
    install_missing
    build default
    ctest --preset default -j "$jobs"
    if [ "$sanitize" -eq 1 ]; then
      build sanitize
      ctest --preset sanitize -j "$jobs"
    fi
    if [ "$tsan" -eq 1 ]; then
      build tsan
      test_tsan
    fi
    ;;
  *)
    echo "usage: $0 demo|test [--no-sanitize] [--no-tsan] [--jobs N]" >&2
    exit 2
    ;;
esac
