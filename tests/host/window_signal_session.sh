#!/bin/sh
# Runs inside xvfb-run: three sessions of the editor's window, each in a
# directory of its own under OUTDIR holding OLD.p01, each sent SIGTERM:
#   edited/   OLD chosen in the browser and partial 1 switched on (Alt-F1)
#   browser/  while the start-up browser waits for a choice
#   savebox/  the same edit, then Alt-E and part of a name in the Save box
# For each, DIR/ended holds how many milliseconds after the signal the
# process was gone (or "running" after a second) and its exit status.
# Usage: window_signal_session.sh BINARY OUTDIR
binary=$1
out=$2

session() {
  dir=$out/$1
  shift
  cd "$dir" || exit 1
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" >stdout 2>stderr &
  pid=$!
  sleep 2.5
  xdotool search --sync --name Tessaline windowfocus --sync >/dev/null
  for keys in "$@"; do
    xdotool key $keys
    sleep 0.4
  done
  start=$(date +%s%N)
  kill -TERM "$pid"
  gone=running
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      gone=$((($(date +%s%N) - start) / 1000000))
      break
    fi
    sleep 0.01
  done
  [ "$gone" = running ] && kill -KILL "$pid"
  wait "$pid"
  echo "$gone $?" >ended
}

session edited Right Return alt+F1
session browser
session savebox Right Return alt+F1 alt+e N E W
