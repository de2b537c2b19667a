#!/bin/bash
# Builds the libFuzzer targets of fuzz/ with clang (installing what is
# missing) and runs each for SECONDS (default 60), from the seeds the
# repository generates and the corpus gathered in earlier runs. The inputs
# kept in fuzz/regressions/<target>/ are run first, every time. Exit status 0
# only when no target found anything; a finding is copied into
# fuzz/regressions/<target>/ to be kept with its fix.
#   bash scripts/fuzz.sh [SECONDS]
# TESSALINE_FUZZ_BUILD names the build directory (default build-fuzz),
# TESSALINE_FUZZ_JOBS how many targets (and compile jobs) run at once (default: the
# cores, at most 6).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: bash scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
bash scripts/install-deps.sh
build=$(realpath -m "${TESSALINE_FUZZ_BUILD:-build-fuzz}")  # absolute: a target may change directory
cores=$(nproc)
jobs=${TESSALINE_FUZZ_JOBS:-$((cores < 6 ? cores : 6))}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTESSALINE_FUZZ=ON -DTESSALINE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_all

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/fuzz/fuzz_seeds" "$seeds"
mkdir -p "$build/fuzz-logs"

# The longest input each target takes.
max_len() {
  case "$1" in
    voice_file_pages) echo 1000 ;;
    typed_entry) echo 64 ;;
    editor_keys) echo 600 ;;
    midi_stream | bank_bytes | bank_file) echo 20000 ;;
    *) echo 4096 ;;
  esac
}

# Runs one target; its log says what it found. Status 0 when clean.
run_target() {
  local target=$1 binary="$build/fuzz/fuzz_$1" log="$build/fuzz-logs/$1.log"
  local corpus="$build/fuzz-corpus/$target" findings="$build/fuzz-findings/$target/"
  local regressions="$PWD/fuzz/regressions/$target"
  mkdir -p "$corpus" "$findings"
  : >"$log"
  if compgen -G "$regressions/*" >/dev/null; then
    if ! "$binary" "$regressions"/* >>"$log" 2>&1; then
      echo "regressions failed" >>"$log"
      return 1
    fi
  fi
  local status=0
  timeout $((seconds + 120)) "$binary" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=20 \
    -rss_limit_mb=2560 -artifact_prefix="$findings" -print_final_stats=1 "$corpus" "$seeds/$target" >>"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    mkdir -p "$regressions"
    for finding in "$findings"*; do
      [ -f "$finding" ] && cp "$finding" "$regressions/"
    done
  fi
  return "$status"
}

targets=()
for binary in "$build"/fuzz/fuzz_*; do
  name=$(basename "$binary")
  [ "$name" != fuzz_seeds ] && [ -x "$binary" ] && targets+=("${name#fuzz_}")
done

declare -A running=()  # pid -> target
failed=()
wait_for_one() {
  local pid status=0
  wait -n -p pid || status=$?
  [ "$status" -ne 0 ] && failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for target in "${targets[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do wait_for_one; done
  run_target "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do wait_for_one; done

for target in "${targets[@]}"; do
  log="$build/fuzz-logs/$target.log"
  runs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 || true)
  echo "fuzz_$target: ${runs:-no run} (log: $log)"
done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "=== fuzz_$target found something:" >&2
    grep -E -A12 'ERROR|fuzz check failed|regressions failed' "$build/fuzz-logs/$target.log" | head -40 >&2 || true
  done
  echo "findings copied to fuzz/regressions/: ${failed[*]}" >&2
  exit 1
fi
