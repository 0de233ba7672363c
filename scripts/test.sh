#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test three times: in a
# plain build, in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# and in a build with ThreadSanitizer. Any sanitizer report fails the test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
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
