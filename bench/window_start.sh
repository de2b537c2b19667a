#!/bin/bash
# The window's start-up and memory, for one or more builds side by side under
# one Xvfb: when the lasting window is mapped and when it first shows a
# picture (ms after the program is started), and its resident memory, peak
# resident memory and threads once the title shows (1.2 s). Runs alternate
# between the builds; the medians are printed.
# Usage: bash bench/window_start.sh [-n RUNS] BINARY [BINARY...]
set -euo pipefail
runs=9
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: bash bench/window_start.sh [-n RUNS] BINARY [BINARY...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 "$here/window/window_watch.cpp" -lX11 -o "$work/window_watch"

cat >"$work/session.sh" <<'SESSION'
watch=$1 runs=$2 out=$3; shift 3
for run in $(seq "$runs"); do
  i=0
  for binary in "$@"; do
    (cd "$out" && "$watch" 1200 "$binary") >>"$out/$i.txt" || echo "run $run of $binary: no lasting window" >&2
    i=$((i + 1))
  done
done
SESSION
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/session.sh" "$work/window_watch" "$runs" "$work" "$@"

median() { sort -n | awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p" "$2" | median; }
printf '%-50s %8s %9s %9s %9s %8s\n' build map_ms shown_ms rss_MB peak_MB threads
i=0
for binary in "$@"; do
  f="$work/$i.txt"
  rss=$(field rss_kb "$f") hwm=$(field hwm_kb "$f")
  printf '%-50s %8s %9s %9.1f %9.1f %8s\n' "$binary" "$(field map_ms "$f")" "$(field shown_ms "$f")" \
    "$(awk "BEGIN {print $rss / 1024}")" "$(awk "BEGIN {print $hwm / 1024}")" "$(field threads "$f")"
  i=$((i + 1))
done
