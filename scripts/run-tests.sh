#!/bin/bash
# Runs every test of one build: all but the JACK sessions together under one
# JACK server (the MIDI link tests list its ports), then each JACK session
# alone under a server of its own. The sessions keep real time against a real
# server; on a loaded machine a server without real-time scheduling can drop
# a late client's events, so such a session gets up to three tries. A fault
# of the program fails all three.
#   bash scripts/run-tests.sh build
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
jobs=$(nproc)
status=0
bash scripts/with-jack-server.sh ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE '^jack$' || status=1
mapfile -t sessions < <(ctest --test-dir "$build" -N -L '^jack$' | sed -n 's/^ *Test *#[0-9]*: //p')
for name in "${sessions[@]}"; do
  # ctest takes -R as a regular expression: the name's dots stand for themselves.
  pattern="^${name//./\\.}\$"
  bash scripts/with-jack-server.sh ctest --test-dir "$build" --output-on-failure -R "$pattern" \
    --repeat until-pass:3 || status=1
done
echo "run-tests: ${#sessions[@]} JACK sessions, each under a server of its own" >&2
exit "$status"
