#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ file of src/ or tests/ is not as
# clang-format writes it with the house style (.clang-format). CTest runs it as
# the test "format"; `clang-format -i <files>` fixes what it reports.
#
#   bash scripts/check-format.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed: run bash scripts/setup.sh"
  exit 1
fi
find src tests -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror
