#!/usr/bin/env bash
# The inner loop: builds and runs the plain suite, one layer's test program, or
# the tests of one layer that match a gtest filter, in the plain build of
# scripts/test.sh (build/, configured there when it is missing). No sanitizer
# build and no set-up: scripts/test.sh does those before a change goes in.
#
#   bash scripts/quick-test.sh                       every CTest test of the plain build
#   bash scripts/quick-test.sh model                 build/test_model, whole
#   bash scripts/quick-test.sh model 'KWUEnum*'      build/test_model --gtest_filter='KWUEnum*'
#
# MARVEX_JOBS sets how many compilers and tests run at once (default: nproc).
# A warning in our code fails the build, as in scripts/test.sh (the CMake option
# MARVEX_WERROR, on by default). To look past warnings for a while:
# cmake -S . -B build -DMARVEX_WERROR=OFF (scripts/test.sh turns it back on).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: bash scripts/quick-test.sh [LAYER [GTEST_FILTER]]" >&2
  echo "  LAYER: one of: $*" >&2
  exit 2
}

jobs=${MARVEX_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "MARVEX_JOBS=$jobs: give a whole number of jobs, 1 or more" >&2
  exit 2
fi

# The layers that have a test program, in the order of cmake/layers.txt.
layers=()
while read -r layer _; do
  [[ -d tests/$layer ]] && layers+=("$layer")
done < <(sed 's/#.*//' cmake/layers.txt | grep -v '^[[:space:]]*$')

(($# <= 2)) || usage "${layers[@]}"
layer=${1:-}
filter=${2:-}
if [[ -n $layer && ! " ${layers[*]} " =~ " $layer " ]]; then
  echo "quick-test: $layer is no layer with a test program" >&2
  usage "${layers[@]}"
fi

[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja >/dev/null
if grep -q '^MARVEX_WERROR:BOOL=OFF$' build/CMakeCache.txt; then
  echo "quick-test: warnings do not fail this build (MARVEX_WERROR=OFF in build/);" \
    "scripts/test.sh turns it back on" >&2
fi

if [[ -z $layer ]]; then
  cmake --build build -j "$jobs"
  exec ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
fi
cmake --build build -j "$jobs" --target "test_$layer"
exec "build/test_$layer" ${filter:+"--gtest_filter=$filter"}
