#!/bin/bash
# Longer soaks than CI's, by hand: the soak test (tests/host/soak_test.cpp)
# with KEYS random keys (default 100000) for the seeds 1..SEEDS (default 4),
# each on every display adapter, against the sanitizer build. Exit status 0
# only when every run passed; the log of each run is kept in the build.
#   bash scripts/soak.sh [KEYS [SEEDS]]
# TESSALINE_SOAK_BUILD names the build directory (default build-asan),
# TESSALINE_SOAK_JOBS how many runs (and compile jobs) go at once (default: the
# cores, at most 6).
set -euo pipefail
cd "$(dirname "$0")/.."
keys=${1:-100000}
seeds=${2:-4}
if ! [[ "$keys" =~ ^[0-9]+$ && "$seeds" =~ ^[0-9]+$ ]] || [ "$seeds" -eq 0 ]; then
  echo "usage: bash scripts/soak.sh [KEYS [SEEDS]]" >&2
  exit 2
fi
bash scripts/install-deps.sh
build=${TESSALINE_SOAK_BUILD:-build-asan}
cores=$(nproc)
jobs=${TESSALINE_SOAK_JOBS:-$((cores < 6 ? cores : 6))}
cmake -S . -B "$build" -DTESSALINE_SANITIZE=ON -DTESSALINE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target tessaline host_tests
logs="$build/soak-logs"
mkdir -p "$logs"

run_one() {
  local seed=$1 display=$2 log="$logs/seed$1-$2.log" start=$SECONDS
  if TESSALINE_SOAK_KEYS=$keys TESSALINE_SOAK_SEED=$seed TESSALINE_SOAK_DISPLAY=$display \
    "$build/host_tests" --gtest_filter='SoakTest.*' >"$log" 2>&1; then
    echo "seed $seed $display: passed in $((SECONDS - start)) s"
  else
    echo "seed $seed $display: FAILED (log: $log)"
    return 1
  fi
}

failed=0
running=0
for seed in $(seq 1 "$seeds"); do
  for display in vga ega ega64 cga hercules; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
    run_one "$seed" "$display" &
    running=$((running + 1))
  done
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
