#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ file of src/ or tests/ is not as
# clang-format writes it with the house style (.clang-format). CTest runs it as
# the test "format"; `clang-format -i <files>` fixes what it reports.
#
# A `// clang-format off` range is for data that keeps one row per line: it must
# be closed by `// clang-format on` in the same file, and no line inside it may
# open a namespace or a function body, or begin a statement (return, if, else,
# for, while, do, switch, case, an EXPECT_/ASSERT_ or a TEST). Code around a
# table stays formatted, so the range goes around the rows (inside the braces of
# a list, inside a namespace). scripts/check-format-test.sh plants each fault.
#
#   bash scripts/check-format.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed: run bash scripts/setup.sh"
  exit 1
fi

files() { find src tests -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z; }

# shellcheck disable=SC2016
off_ranges='
function fault(line, what) {
  printf "%s:%d: %s in the clang-format off range opened at line %d (only table rows belong there): %s\n",
         FILENAME, line, what, start, $0
  bad = 1
}
function unclosed() {
  if (off) printf "%s:%d: clang-format off is never turned back on\n", file, start
  if (off) bad = 1
  off = 0
}
FNR == 1 { unclosed(); file = FILENAME }
/^[[:space:]]*\/\/ clang-format off[[:space:]]*$/ { off = 1; start = FNR; next }
/^[[:space:]]*\/\/ clang-format on[[:space:]]*$/ { off = 0; next }
!off { next }
/^[[:space:]]*(namespace|return|if|else|for|while|do|switch|case|TEST|TEST_F|TEST_P|EXPECT_[A-Z_]+|ASSERT_[A-Z_]+)([^A-Za-z0-9_]|$)/ {
  fault(FNR, "a statement or namespace"); next
}
/\)[[:space:]]*(const[[:space:]]*)?(noexcept[[:space:]]*)?(override[[:space:]]*)?\{[[:space:]]*$/ {
  fault(FNR, "a function body")
}
END { unclosed(); exit bad }'

status=0
files | xargs -0 awk "$off_ranges" || status=1
files | xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror || status=1
exit "$status"
