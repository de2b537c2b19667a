#!/bin/bash
# Time per headless shot, for one or more builds side by side: each build
# runs the same key script to the overview once with SHOTS shots of it and
# once without; the difference over SHOTS is the time of one shot (render
# and PNG). Runs alternate between the builds; the medians are printed.
# Usage: bash bench/shot_time.sh [-n RUNS] [-s SHOTS] BINARY [BINARY...]
set -euo pipefail
runs=7 shots=200
while [ $# -gt 0 ]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -s) shots=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: bash bench/shot_time.sh [-n RUNS] [-s SHOTS] BINARY [BINARY...]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "wait:2500 Esc" >"$work/plain.keys"
{ echo "wait:2500 Esc"; for i in $(seq "$shots"); do echo "shot:s$i"; done; } >"$work/shots.keys"

# Milliseconds of one headless run of a script; the run ends when the script runs out (status 3).
run_ms() {
  local start end
  start=$(date +%s%N)
  (cd "$work" && "$1" --headless --keys "$2" --shots shots >/dev/null 2>&1) || [ $? -eq 3 ]
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
for run in $(seq "$runs"); do
  i=0
  for binary in "$@"; do
    plain=$(run_ms "$binary" plain.keys)
    with=$(run_ms "$binary" shots.keys)
    awk "BEGIN {printf \"%.3f %.1f\\n\", ($with - $plain) / 1000 / $shots, $plain / 1000}" >>"$work/$i.txt"
    i=$((i + 1))
  done
done
printf '%-50s %12s %14s\n' build ms_per_shot run_ms_no_shot
i=0
for binary in "$@"; do
  shot=$(cut -d' ' -f1 "$work/$i.txt" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
  plain=$(cut -d' ' -f2 "$work/$i.txt" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
  printf '%-50s %12s %14s\n' "$binary" "$shot" "$plain"
  i=$((i + 1))
done
