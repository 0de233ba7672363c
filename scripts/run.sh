#!/usr/bin/env bash
# Installs what is missing, builds, and runs the service in the foreground
# (Ctrl+C or SIGTERM stops it). Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build-run -G Ninja -DMARVEX_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target srKelvorServiceMonitor
exec build-run/srKelvorServiceMonitor "$@"
