#!/bin/bash
# Installs what is missing, builds and runs every test, builds and checks the
# Debian package, then builds and runs the tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs the fuzz targets for a short while. The tests run with a JACK server of
# their own (the end-to-end test of host MIDI needs one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build
cmake --build build -j"$jobs"
bash scripts/with-jack-server.sh ctest --test-dir build --output-on-failure -j"$jobs"
bash scripts/check-package.sh
cmake -S . -B build-asan -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
bash scripts/with-jack-server.sh ctest --test-dir build-asan --output-on-failure -j"$jobs"
bash scripts/fuzz.sh 12  # every fuzz target briefly, with the kept regressions
