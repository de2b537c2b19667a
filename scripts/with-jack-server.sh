#!/bin/bash
# Runs a command with a JACK server of its own: jackd on the dummy driver
# (no sound card needed) under a server name nobody else uses, given to the
# command in JACK_DEFAULT_SERVER. The server is stopped when the command ends,
# however it ends; the command's exit status is kept.
#   bash scripts/with-jack-server.sh ctest --test-dir build
set -euo pipefail
server="tessaline-test-$$"
log=$(mktemp)
# 256 frames at 48 kHz, a period of 5.3 ms: time enough for every client on
# a loaded machine (the sanitizer build on two cores), where a shorter one
# makes clients miss cycles and their MIDI events with them. The benchmark
# wants JACK to add little to MIDI timing: JACK_PERIOD=64 (1.3 ms).
period="${JACK_PERIOD:-256}"
JACK_DEFAULT_SERVER="$server" jackd --no-realtime -d dummy -r 48000 -p "$period" >"$log" 2>&1 &
jackd_pid=$!
stop_server() {
  kill "$jackd_pid" 2>/dev/null || true
  wait "$jackd_pid" 2>/dev/null || true
  rm -f "$log"
}
trap stop_server EXIT
if ! jack_wait -s "$server" -w -t 10 >/dev/null 2>&1; then
  echo "with-jack-server: jackd did not start:" >&2
  cat "$log" >&2
  exit 1
fi
export JACK_DEFAULT_SERVER="$server"
status=0
"$@" || status=$?
exit "$status"
