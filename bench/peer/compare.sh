#!/usr/bin/env bash
# Runs each benchmark of programs.txt built twice, for the platform (PLATFORM_DIR, the release
# build's bench/) and for the peer (PEER_DIR, bench/peer/build.sh's), one run of each in turn,
# ROUNDS times (3), so that the machine's load falls on both alike; then prints each line's
# medians, the floor where the line has one, the ratio to the peer and the target.
#   bench/peer/compare.sh PLATFORM_DIR PEER_DIR [ROUNDS] [-- ARGS for every program]
# The peer runs under Wine in the prefix WINEPREFIX (made with wineboot when missing), with its
# own server kept running for the whole comparison.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
platform_dir=$1
peer_dir=$2
rounds=${3:-3}
shift $(( $# >= 3 ? 3 : $# ))
[ "${1:-}" = -- ] && shift
args=("$@")
wine=$(command -v wine64 || ls /usr/lib/wine/wine64 2>/dev/null || true)
server=$(command -v wineserver || ls /usr/lib/wine/wineserver 2>/dev/null || true)
if [ -z "$wine" ] || [ -z "$server" ]; then
  echo "peer: Wine is not installed (Debian: wine64)" >&2
  exit 1
fi
export WINEPREFIX=${WINEPREFIX:-$(cd "$peer_dir" && pwd)/prefix} WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "peer: making the Wine prefix $WINEPREFIX"
  "$wine" wineboot -i >/dev/null 2>&1
fi
"$server" -p
work=$(mktemp -d)
trap 'rm -rf "$work"; "$server" -k || true' EXIT

status=0
for name in $(cat "$here/programs.txt"); do
  for round in $(seq "$rounds"); do
    if ! "$platform_dir/bench_$name" --runs 1 --tabs "${args[@]}" >"$work/$name.platform.$round"; then
      echo "benchmark: bench_$name (platform) failed" >&2
      status=1
      continue 2
    fi
    if ! "$wine" "$peer_dir/bench_$name.exe.so" --runs 1 --tabs "${args[@]}" \
        >"$work/$name.peer.$round" 2>"$work/$name.peer.err"; then
      echo "benchmark: bench_$name (peer) failed" >&2
      cat "$work/$name.peer.err" >&2
      status=1
      continue 2
    fi
  done
  # Each line numbered by its place in its run's output, with its side.
  for side in platform peer; do
    for round in $(seq "$rounds"); do
      awk -F'\t' -v OFS='\t' -v side="$side" '{ print NR, side, $0 }' \
        "$work/$name.$side.$round"
    done
  done >"$work/$name.rows"
  awk -F'\t' -v targets="$here/targets.txt" '
    function median(list,    n, v, i, j, t) {
      n = split(list, v, " ")
      for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) {
        t = v[i]; v[i] = v[j]; v[j] = t
      }
      return v[int((n + 1) / 2)]
    }
    BEGIN {
      while ((getline line < targets) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, field, "\t"); ++nt; tp[nt] = field[1]; tv[nt] = field[2]
      }
    }
    {
      row = $1; if (row > rows) rows = row
      if ($2 == "platform") {
        work[row] = $3; p[row] = p[row] " " $4
        if ($5 != "") { twin[row] = $5; f[row] = f[row] " " $6 }
      } else {
        q[row] = q[row] " " $4
      }
    }
    END {
      for (r = 1; r <= rows; ++r) {
        pm = median(p[r]); qm = median(q[r]); ratio = qm > 0 ? pm / qm : 0
        target = ""; verdict = ""
        for (t = 1; t <= nt; ++t) if (index(work[r], tp[t]) == 1) {
          target = sprintf("target %.2f", tv[t]); verdict = ratio <= tv[t] + 0 ? "met" : "MISSED"
        }
        floor = twin[r] != "" ? sprintf("%s %9.4f s", twin[r], median(f[r])) : ""
        printf "%-50s %9.4f s  %-16s peer %9.4f s  ratio %5.2f  %s %s\n", work[r], pm, floor, qm,
               ratio, target, verdict
        pmed[r] = pm; qmed[r] = qm; shape[r] = work[r]; gsub(/[0-9]+/, "N", shape[r])
      }
      # Two lines of one program that differ only in their numbers: the growth between them.
      for (r = 1; r < rows; ++r) if (shape[r] == shape[r + 1] && pmed[r] > 0 && qmed[r] > 0)
        printf "  growth from \"%s\" to the next: platform %.1fx, peer %.1fx\n", work[r],
               pmed[r + 1] / pmed[r], qmed[r + 1] / qmed[r]
    }' "$work/$name.rows"
done
exit $status
