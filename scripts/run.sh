#!/bin/bash
# Installs what is missing, builds in the repository, and starts the editor in
# the caller's directory, where voice files are read and saved (arguments go to it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DTESSALINE_BENCHMARKS=OFF
cmake --build "$root/build" -j"$(nproc)" --target tessaline
exec "$root/build/tessaline" "$@"
