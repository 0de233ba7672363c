#!/usr/bin/env bash
# Checks that a row of tests/model/enum/enumeradores-esperados.tsv written with
# blanks instead of tabs fails one test only, the one that reads the file, and
# that its report names the file, the line and the row: the model's test
# program runs against a copy with that one row changed
# (MARVEX_ENUMERADORES_ESPERADOS names the copy). CTest runs it as the test
# "expected_rows".
#
#   bash scripts/check-expected-rows.sh TEST_MODEL_PROGRAM [source folder]
set -euo pipefail
program="$1"
source_dir="$(cd "${2:-$(dirname "$0")/..}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

original="$source_dir/tests/model/enum/enumeradores-esperados.tsv"
copy="$work/enumeradores-esperados.tsv"
# The 40th row that is no comment, its tabs turned into blanks.
line="$(grep -n -v '^#' "$original" | sed -n 40p | cut -d: -f1)"
awk -v n="$line" 'NR == n { gsub("\t", " ") } { print }' "$original" >"$copy"

status=0
output="$(MARVEX_ENUMERADORES_ESPERADOS="$copy" "$program" 2>&1)" || status=$?
failed="$(grep -E '^\[  FAILED  \] [^ ]+\.' <<<"$output" | grep -v ', listed below' | sort -u || true)"
expected="[  FAILED  ] EnumeradoresEsperados.TheFileOfExpectedRowsReads"
verdict=0
if [[ "$status" -eq 0 ]]; then
  echo "FAIL the program passed with a malformed row"
  verdict=1
elif [[ "$(sed 's/ ([0-9]* ms)$//' <<<"$failed" | sort -u)" != "$expected" ]]; then
  echo "FAIL other tests failed besides the file's own:"
  echo "$failed"
  verdict=1
elif ! grep -qF "$copy:$line: malformed row: 1 tab-separated field(s) where at least 6 are expected (blanks written instead of tabs?)" <<<"$output"; then
  echo "FAIL the report does not name $copy:$line and its fault:"
  grep -A3 'TheFileOfExpectedRowsReads' <<<"$output" | head -20
  verdict=1
else
  echo "ok   a row written with blanks fails the file's test alone, naming line $line"
fi
exit "$verdict"
