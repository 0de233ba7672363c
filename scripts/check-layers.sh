#!/usr/bin/env bash
# The layers of src/ and the layers of ours each may include are listed once,
# in cmake/layers.txt. This check fails, printing every fault as
#   file:line: the include: why
# when a file of src/ includes a header of ours (`#include "..."` or
# `#include <...>` naming a folder of src/) that its layer may not include,
# when a file lies outside the folder of a listed layer (it would not be built),
# when the list itself names a layer that is not above it, and when the layer
# table of docs/contributing.md ("includes of ours") says otherwise than the list. It passes
# silently. scripts/test.sh runs it before building, CTest as the test "layers".
#
#   bash scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

for needed in cmake/layers.txt docs/contributing.md src; do
  if [ ! -e "$needed" ]; then
    echo "$PWD/$needed: missing; the layer check needs the layer list, docs/contributing.md and src/"
    exit 1
  fi
done
mapfile -d '' files < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
folders=$(find src -mindepth 1 -maxdepth 1 -type d -printf '%f ')

awk -v table=cmake/layers.txt -v readme=docs/contributing.md -v folders="$folders" '
  function trim(s) {
    sub(/^[[:space:]]+/, "", s)
    sub(/[[:space:]]+$/, "", s)
    return s
  }
  function fault(where, text) {
    printf "%s: %s\n", where, text
    faults++
  }
  BEGIN {
    n = split(folders, f, " ")
    for (i = 1; i <= n; i++) folder[f[i]] = 1
  }

  # The list: "layer  includes of ours..." per line, lowest layer first.
  FILENAME == table {
    line = $0
    sub(/#.*/, "", line)
    line = trim(line)
    if (line == "") next
    n = split(line, f, /[[:space:]]+/)
    name = f[1]
    where = FILENAME ":" FNR
    if (name in row) {
      fault(where, "layer " name " is listed twice")
      next
    }
    nlayers++
    layer[nlayers] = name
    row[name] = FNR
    names[name] = ""
    for (i = 2; i <= n; i++) {
      if (f[i] != name && !(f[i] in row)) {
        fault(where, "layer " name " names " f[i] ", which is not a layer listed above it")
        continue
      }
      allowed[name, f[i]] = 1
      names[name] = names[name] (names[name] == "" ? "" : ", ") f[i]
    }
    if (!((name, name) in allowed)) fault(where, "layer " name " does not name itself")
    next
  }

  # docs/contributing.md: the rows of the table whose header starts "| layer | includes of ours |".
  FILENAME == readme {
    if ($0 ~ /^\|[[:space:]]*layer[[:space:]]*\|[[:space:]]*includes of ours[[:space:]]*\|/) {
      intable = 1
      header = FNR
      next
    }
    if (!intable) next
    if ($0 !~ /^\|/) {
      intable = 0
      next
    }
    if ($0 ~ /^\|[-|: ]+$/) next
    split($0, cell, "|")
    name = trim(cell[2])
    said = cell[3]
    gsub(/\([^)]*\)/, "", said)
    gsub(/`/, "", said)
    where = FILENAME ":" FNR
    if (!(name in row)) {
      fault(where, "the layer table has a row for " name ", which cmake/layers.txt does not list")
      next
    }
    described[name] = 1
    delete says
    m = split(said, part, ",")
    for (i = 1; i <= m; i++) {
      p = trim(part[i])
      if (p != "") says[p] = 1
    }
    differs = 0
    for (p in says) if (!((name, p) in allowed)) differs = 1
    for (i = 1; i <= nlayers; i++) if (((name, layer[i]) in allowed) && !(layer[i] in says)) differs = 1
    if (differs)
      fault(where, "the layer table says " name " includes \"" trim(cell[3]) "\"; cmake/layers.txt says " names[name])
    next
  }

  # Which folder each file lies in: only the folders of listed layers are built.
  FILENAME == "-" {
    if ($0 == "") next
    split($0, part, "/")
    if (!(part[2] in row))
      fault($0, (part[3] == "" ? "a file directly in src/" : "src/" part[2] " is no layer of cmake/layers.txt") \
            ": a unit lives in the folder of its layer, the only files that are built")
    next
  }

  /^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]/ {
    split(FILENAME, part, "/")
    own = part[2]
    if (!(own in row)) next
    text = trim($0)
    included = text
    sub(/^#[[:space:]]*include[[:space:]]*/, "", included)
    quoted = substr(included, 1, 1) == "\""
    included = substr(included, 2)
    sub(quoted ? "\".*" : ">.*", "", included)
    top = index(included, "/") ? substr(included, 1, index(included, "/") - 1) : ""
    # <...> names a header of ours only by a folder of src/ (a library of the
    # system is <curl/curl.h>, <nlohmann/json.hpp>...); "..." always does.
    if (!quoted && !(top in row) && !(top in folder)) next
    why = ""
    if (top == "" || !(top in row)) {
      why = "an include of ours names the folder of a layer, as \"" own "/<file>.h\""
    } else if (!((own, top) in allowed)) {
      why = "layer " own " may include only " names[own] " (cmake/layers.txt), not " top
    }
    if (why != "") fault(FILENAME ":" FNR ": " text, why)
  }

  END {
    if (header == 0) {
      fault(readme, "no layer table (a table whose header starts \"| layer | includes of ours |\")")
    } else {
      for (i = 1; i <= nlayers; i++)
        if (!(layer[i] in described))
          fault(readme ":" header, "the layer table has no row for " layer[i] " (cmake/layers.txt lists it)")
    }
    if (faults) {
      printf "%d fault(s) in the layers (cmake/layers.txt; docs/contributing.md, \"Layers\").\n", faults
      exit 1
    }
  }' cmake/layers.txt docs/contributing.md - "${files[@]}" < <(printf '%s\n' "${files[@]}")
