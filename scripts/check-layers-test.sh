#!/usr/bin/env bash
# The layer check (scripts/check-layers.sh) against each mistake it must catch:
# every case copies the tree's layer list, docs/contributing.md and src/ to a temporary
# folder, plants one mistake there and expects the check to fail with the
# line it names (or to pass, for what is allowed). Prints each case that goes
# otherwise, and fails; passes with one line. CTest runs it as "layers_check_test".
#
#   bash scripts/check-layers-test.sh [source folder]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
check=$root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/cmake" "$work/tree/docs"
  cp "$root/cmake/layers.txt" "$work/tree/cmake/"
  cp "$root/docs/contributing.md" "$work/tree/docs/"
  cp -r "$root/src" "$work/tree/"
}

# Appends a line to a file of the copy (creating it and its folder) and prints
# the line's number.
plant() {
  local file=$work/tree/$1
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$2" >>"$file"
  wc -l <"$file"
}

# expect NAME pass|fail [TEXT]: runs the check on the copy; a failure must
# print TEXT as one whole line.
expect() {
  local name=$1 want=$2 text=${3-} out status=0
  cases=$((cases + 1))
  out=$(bash "$check" "$work/tree" 2>&1) || status=$?
  if [ "$want" = pass ] && [ "$status" -ne 0 ]; then
    printf 'FAILED %s: the check refused it:\n%s\n' "$name" "$out"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -qxF -- "$text" <<<"$out"; }; then
    printf 'FAILED %s: want status 1 and the line\n  %s\ngot status %d:\n%s\n' \
      "$name" "$text" "$status" "$out"
    failures=$((failures + 1))
  fi
}

fresh
expect "the tree as it is" pass

# An include of a layer the list does not name, in either form (the check
# shows the include without its indentation).
while IFS='|' read -r name file include layer; do
  fresh
  line=$(plant "$file" "$include")
  shown=$(sed 's/^[[:space:]]*//' <<<"$include")
  expect "$name" fail "$file:$line: $shown: layer $layer"
done <<'EOF'
fiscalpack includes model (quotes)|src/fiscalpack/PackHTTP.cpp|#include "model/enum/KWUEnumeradores.h"|fiscalpack may include only platform, fiscalpack (cmake/layers.txt), not model
fiscalpack includes common (quotes)|src/fiscalpack/PackHTTP.cpp|#include "common/KWUFuncoes.h"|fiscalpack may include only platform, fiscalpack (cmake/layers.txt), not common
platform includes model (angle brackets)|src/platform/Clock.cpp|#include <model/enum/KWUEnumeradores.h>|platform may include only platform (cmake/layers.txt), not model
service includes fiscal, below it but not listed|src/service/KWTServiceMonitor.cpp|  #  include <fiscal/KWUConversoesACBr.h>|service may include only platform, common, middleware, service (cmake/layers.txt), not fiscal
a header of a sub-folder includes a layer above|src/model/enum/KWUEnumeradores.h|#include "middleware/KWUSysTypes.h"|model may include only platform, common, model (cmake/layers.txt), not middleware
EOF

# What the list allows passes: the layer's own and listed layers' headers, in
# both forms, libraries that are not ours, and a unit in a layer's sub-folder.
fresh
plant src/fiscalpack/PackHTTP.cpp '#include "platform/Types.h"' >/dev/null
plant src/fiscalpack/PackHTTP.cpp '#include <fiscalpack/PackBase.h>' >/dev/null
plant src/fiscalpack/PackHTTP.cpp '#include <libxml/parser.h>' >/dev/null
plant src/fiscalpack/PackHTTP.cpp '#include <nlohmann/json.hpp>' >/dev/null
plant src/service/extra/Extra.cpp '#include "middleware/KWUSysTypes.h"' >/dev/null
expect "listed layers, other libraries and a sub-folder" pass

fresh
line=$(plant src/common/KWUFuncoes.cpp '#include "KWUMensagem.h"')
expect "an include without its folder" fail \
  "src/common/KWUFuncoes.cpp:$line: #include \"KWUMensagem.h\": an include of ours names the folder of a layer, as \"common/<file>.h\""

fresh
plant src/extra/Thing.cpp 'int thing = 1;' >/dev/null
expect "a unit in a new top-level folder" fail \
  "src/extra/Thing.cpp: src/extra is no layer of cmake/layers.txt: a unit lives in the folder of its layer, the only files that are built"

fresh
line=$(plant src/platform/Clock.cpp '#include <extra/Thing.h>')
plant src/extra/Thing.h '#pragma once' >/dev/null
expect "an angle include of a folder of src/ that is no layer" fail \
  "src/platform/Clock.cpp:$line: #include <extra/Thing.h>: an include of ours names the folder of a layer, as \"platform/<file>.h\""

# The layer table of docs/contributing.md and the list must agree.
fresh
row=$(grep -n '^| fiscalpack |' "$work/tree/docs/contributing.md" | cut -d: -f1)
sed -i 's/^| fiscalpack | platform, fiscalpack/| fiscalpack | platform, model, fiscalpack/' "$work/tree/docs/contributing.md"
expect "the table's row names a layer the list does not" fail \
  "docs/contributing.md:$row: the layer table says fiscalpack includes \"platform, model, fiscalpack (no model header)\"; cmake/layers.txt says platform, fiscalpack"

fresh
sed -i 's/^fiscal  *platform common model fiscalpack fiscal$/fiscal      platform model fiscalpack fiscal/' "$work/tree/cmake/layers.txt"
row=$(grep -n '^| fiscal |' "$work/tree/docs/contributing.md" | cut -d: -f1)
expect "the list drops a layer the table's row names" fail \
  "docs/contributing.md:$row: the layer table says fiscal includes \"platform, common, model, fiscalpack, fiscal\"; cmake/layers.txt says platform, model, fiscalpack, fiscal"

fresh
sed -i '/^| service |/d' "$work/tree/docs/contributing.md"
header=$(grep -n '^| layer | includes of ours |' "$work/tree/docs/contributing.md" | cut -d: -f1)
expect "the layer table lacks a layer" fail \
  "docs/contributing.md:$header: the layer table has no row for service (cmake/layers.txt lists it)"

# The list itself: a layer names only layers above it.
fresh
sed -i 's/^common  *platform common$/common      platform common fiscal/' "$work/tree/cmake/layers.txt"
row=$(grep -n '^common ' "$work/tree/cmake/layers.txt" | cut -d: -f1)
expect "the list names a layer below the one that names it" fail \
  "cmake/layers.txt:$row: layer common names fiscal, which is not a layer listed above it"

if ((failures)); then
  echo "$failures of $cases layer-check cases failed"
  exit 1
fi
echo "layer check: $cases cases passed"
