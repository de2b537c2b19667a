#!/bin/bash
# The window's CPU time per input event under Xvfb, for one or more builds
# side by side: key repeats of "+" on a partial page (DELAY ms apart, 35 by
# default: a data set and the pause after it take 28.5 ms of the wire, so
# faster keys would wait for the wire rather than cost the window), and the
# pointer events of drags of an envelope's breakpoint. Each build's process CPU (all its
# threads, from /proc/PID/task/*/schedstat) is read before and after EVENTS
# events sent by xdotool; the same span of idle waiting is taken off. Runs
# alternate between the builds; the medians are printed, in ms per event.
# Two kinds of key repeat: xdotool's "key plus", four X events a key (Shift
# and = down, = and Shift up), and "+" held down while the server repeats it
# (xset's rate, about one repeat per DELAY), which comes as one key press a
# repeat; a second client (xev) counts the presses the window got.
# Usage: bash bench/window_input.sh [-n RUNS] [-e EVENTS] [-d DELAY] [-s WxH] BINARY [BINARY...]
set -euo pipefail
runs=5 events=200 delay=35 size=1920x1200
while [ $# -gt 0 ]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -e) events=$2; shift 2 ;;
    -d) delay=$2; shift 2 ;;
    -s) size=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: bash bench/window_input.sh [-n RUNS] [-e EVENTS] [-d DELAY] [-s WxH] BINARY [BINARY...]" >&2; exit 2; }
# Each build is started from a directory of the script's own: its path made absolute.
binaries=()
for binary in "$@"; do binaries+=("$(readlink -f "$binary")"); done
set -- "${binaries[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/session.sh" <<'SESSION'
runs=$1 events=$2 delay=$3 out=$4; shift 4
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }
for run in $(seq "$runs"); do
  i=0
  for binary in "$@"; do
    (cd "$out" && exec "$binary" --no-settings >/dev/null 2>&1) &
    pid=$!
    sleep 2.5
    window=$(xdotool search --sync --name Tessaline | head -n 1)
    xdotool windowfocus --sync "$window" key Escape
    sleep 0.5
    xdotool key F1
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    scale=$(( WIDTH / 640 < HEIGHT * 4 / 3 / 640 ? WIDTH / 640 : HEIGHT * 4 / 3 / 640 ))
    left=$(( (WIDTH - 640 * scale) / 2 )) top=$(( (HEIGHT - 480 * scale) / 2 ))
    # The idle cost of the same span, to take off.
    a=$(cpu_ns "$pid"); start=$(date +%s%N)
    xdotool key --delay "$delay" --repeat "$events" plus
    sleep 0.3
    b=$(cpu_ns "$pid"); span=$(( $(date +%s%N) - start ))
    sleep "$(awk "BEGIN {print $span / 1e9}")"
    c=$(cpu_ns "$pid")
    echo "key $(( (b - a) - (c - b) )) $events" >>"$out/$i.txt"
    # "+" held down for about EVENTS repeats: the server's first repeat after 250 ms.
    rate=$(( (1000 + delay / 2) / delay ))
    xset r on r rate 250 "$rate"
    xev -id "$window" -event keyboard >"$out/presses.txt" 2>/dev/null &
    counter=$!
    sleep 0.3
    a=$(cpu_ns "$pid"); start=$(date +%s%N)
    xdotool keydown plus
    sleep "$(awk "BEGIN {print 0.25 + $events / $rate}")"
    xdotool keyup plus
    sleep 0.3
    b=$(cpu_ns "$pid"); span=$(( $(date +%s%N) - start ))
    sleep "$(awk "BEGIN {print $span / 1e9}")"
    c=$(cpu_ns "$pid")
    kill "$counter"; wait "$counter" 2>/dev/null || true
    presses=$(awk '/^KeyPress/ {press = 1} press && /keysym 0x2b,/ {n++; press = 0} /^$/ {press = 0} END {print n + 0}' "$out/presses.txt")
    echo "held $(( (b - a) - (c - b) )) $presses" >>"$out/$i.txt"
    # Drags of the TVA envelope's start corner, right and back, with the button held.
    a=$(cpu_ns "$pid"); start=$(date +%s%N)
    xdotool mousemove --window "$window" $((left + 259 * scale)) $((top + 76 * scale)) mousedown 1
    moves=0
    while [ "$moves" -lt "$events" ]; do
      for x in $(seq 260 4 380) $(seq 380 -4 260); do
        xdotool mousemove --window "$window" $((left + x * scale)) $((top + (76 - (x - 259) / 4) * scale))
        moves=$((moves + 1))
      done
    done
    xdotool mouseup 1
    sleep 0.3
    b=$(cpu_ns "$pid"); span=$(( $(date +%s%N) - start ))
    sleep "$(awk "BEGIN {print $span / 1e9}")"
    c=$(cpu_ns "$pid")
    echo "pointer $(( (b - a) - (c - b) )) $moves" >>"$out/$i.txt"
    kill "$pid"; wait "$pid" 2>/dev/null || true
    i=$((i + 1))
  done
done
SESSION
xvfb-run -a -s "-screen 0 ${size}x24" bash "$work/session.sh" "$runs" "$events" "$delay" "$work" "$@"

median() { sort -n | awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'; }
per_event() { awk -v k="$1" '$1 == k && $3 > 0 {printf "%.4f\n", $2 / $3 / 1e6}' "$2" | median; }
presses() { awk '$1 == "held" {print $3}' "$1" | median; }
echo "display ${size}, $events events a run (keys $delay ms apart), $runs runs"
printf '%-40s %14s %16s %8s %18s\n' build key_ms/event held_ms/repeat presses pointer_ms/event
i=0
for binary in "$@"; do
  printf '%-40s %14s %16s %8s %18s\n' "$binary" "$(per_event key "$work/$i.txt")" "$(per_event held "$work/$i.txt")" \
    "$(presses "$work/$i.txt")" "$(per_event pointer "$work/$i.txt")"
  i=$((i + 1))
done
