#!/bin/bash
# Installs what is missing, builds and runs every test, builds and checks the
# Debian package, then builds and runs the tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs the fuzz targets for a short
# while. The tests run with JACK servers of their own (scripts/run-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B build
cmake --build build -j"$jobs"
bash scripts/run-tests.sh build
bash scripts/check-package.sh
cmake -S . -B build-asan -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
bash scripts/run-tests.sh build-asan
bash scripts/fuzz.sh 12  # every fuzz target briefly, with the kept regressions
