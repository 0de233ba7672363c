#!/usr/bin/env bash
# Checks scripts/check-format.sh against the mistakes it must catch, each planted
# in a small tree of its own: a clang-format off range around code (a function,
# a test's statements, a namespace), one never turned back on, and code that is
# not formatted. A table's rows between off and on pass. CTest runs it as the
# test "format_check".
#
#   bash scripts/check-format-test.sh [source folder]
set -euo pipefail
source_dir="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A tree holding only the house style and one test file with the given text.
plant() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src" "$work/tree/tests/model"
  cp "$source_dir/.clang-format" "$work/tree/"
  cat >"$work/tree/tests/model/TabelaTest.cpp"
}

# expect <pass|fail> <case> [text the report must hold]
expect() {
  local verdict=pass output
  output="$(bash "$source_dir/scripts/check-format.sh" "$work/tree" 2>&1)" || verdict=fail
  if [[ "$verdict" != "$1" ]]; then
    echo "FAIL $2: the check answered $verdict, expected $1:"
    echo "$output"
    failures=$((failures + 1))
  elif [[ -n "${3:-}" && "$output" != *"$3"* ]]; then
    echo "FAIL $2: the report does not say \"$3\":"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $2"
  fi
}

plant <<'CPP'
struct Caso {
  int a;
  int b;
};

const Caso kCasos[] = {
    // clang-format off
    {1,   2},
    {10, 20},
    // clang-format on
};

int Soma() { return kCasos[0].a + kCasos[0].b; }
CPP
expect pass "rows between off and on"

plant <<'CPP'
// clang-format off
int Soma(int a,   int b) {
  return a+b;
}
// clang-format on
CPP
expect fail "a function in an off range" \
  "tests/model/TabelaTest.cpp:2: a function body in the clang-format off range opened at line 1"

plant <<'CPP'
#define TEST(a, b) void a##b()
// clang-format off
TEST(Tabela, Soma) {
  int x = 1;
  if (x == 1)  x = 2;
}
// clang-format on
CPP
expect fail "a test in an off range" \
  "tests/model/TabelaTest.cpp:3: a statement or namespace in the clang-format off range opened at line 2"

plant <<'CPP'
// clang-format off
namespace marvex {
const int kLinhas[] = {1, 2};
}  // namespace marvex
// clang-format on
CPP
expect fail "a namespace in an off range" "TabelaTest.cpp:2: a statement or namespace"

plant <<'CPP'
int Soma(int a, int b) {
  // clang-format off
  return a+b;
  // clang-format on
}
CPP
expect fail "a statement in an off range" "TabelaTest.cpp:3: a statement or namespace"

plant <<'CPP'
const int kLinhas[] = {
    // clang-format off
    1, 2,
};
CPP
expect fail "an off range never closed" \
  "tests/model/TabelaTest.cpp:2: clang-format off is never turned back on"

plant <<'CPP'
int Soma(int a, int b) {
    return a + b;
}
CPP
expect fail "code re-indented outside a range" "TabelaTest.cpp:2"

if ((failures > 0)); then
  echo "$failures case(s) failed"
  exit 1
fi
