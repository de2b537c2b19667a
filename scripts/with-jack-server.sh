#!/bin/bash
# Runs a command with a JACK server of its own: jackd on the dummy driver
# (no sound card needed) under a server name nobody else uses, given to the
# command in JACK_DEFAULT_SERVER. The server is stopped when the command ends,
# however it ends (an interrupt or a kill too); the command's exit status is kept.
#   bash scripts/with-jack-server.sh ctest --test-dir build
set -euo pipefail
log=$(mktemp)
# 256 frames at 48 kHz, a period of 5.3 ms: time enough for every client on
# a loaded machine (the sanitizer build on two cores), where a shorter one
# makes clients miss cycles and their MIDI events with them. The benchmark
# wants JACK to add little to MIDI timing: JACK_PERIOD=64 (1.3 ms).
period="${JACK_PERIOD:-256}"
jackd_pid=
stop_server() {
  if [ -n "$jackd_pid" ]; then
    kill "$jackd_pid" 2>/dev/null || true
    wait "$jackd_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# JACK keeps at most eight servers in its table, and a server that stopped
# under its clients leaves its entry behind; the next server of that name
# takes the entry back. So the name is the first free one of a few.
server=
for n in 0 1 2 3 4 5; do
  JACK_DEFAULT_SERVER="tessaline-test-$n" jackd --no-realtime -d dummy -r 48000 -p "$period" >"$log" 2>&1 &
  jackd_pid=$!
  # A name in use answers too, but then this jackd has given up at once.
  # jack_wait's own limit does not hold against a server that accepts the
  # connection and then never answers (seen with a wedged server of that
  # name), hence the outer timeout.
  if timeout 15 jack_wait -s "tessaline-test-$n" -w -t 10 >/dev/null 2>&1 && sleep 0.3 && kill -0 "$jackd_pid" 2>/dev/null; then
    server="tessaline-test-$n"
    break
  fi
  kill "$jackd_pid" 2>/dev/null || true
  wait "$jackd_pid" 2>/dev/null || true
  jackd_pid=
done
if [ -z "$server" ]; then
  echo "with-jack-server: jackd did not start:" >&2
  cat "$log" >&2
  exit 1
fi
export JACK_DEFAULT_SERVER="$server"
status=0
"$@" || status=$?
exit "$status"
