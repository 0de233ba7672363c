#!/usr/bin/env bash
# Checks the layers (before anything is installed or built, so that an include
# a layer may not use fails at once), installs what is missing, builds, and
# runs every test three times: in a plain build, in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and in a build with
# ThreadSanitizer. Any sanitizer report fails the test, and a warning in our code fails the
# build (MARVEX_WERROR, turned on here whatever a build folder's cache says). MARVEX_JOBS sets
# how many compilers and tests run at once (default: every processor, nproc).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${MARVEX_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "MARVEX_JOBS=$jobs: give a whole number of jobs, 1 or more" >&2
  exit 2
fi
echo "== layers =="
bash scripts/check-layers.sh
bash scripts/setup.sh

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMARVEX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

echo "== plain build =="
run_suite build
echo "== sanitizer build (ASan + UBSan) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DMARVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "== sanitizer build (TSan) =="
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan-suppressions.txt" \
  run_suite build-tsan -DMARVEX_TSAN=ON -DCMAKE_BUILD_TYPE=Debug
