#!/bin/bash
# Installs what is missing, builds, and starts the editor (arguments go to it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DTESSALINE_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target tessaline
exec build/tessaline "$@"
