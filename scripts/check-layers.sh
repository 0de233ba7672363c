#!/usr/bin/env bash
# The layers of src/, lowest first: platform, common, model, fiscalpack, fiscal,
# middleware, service. A file of a layer includes only its own layer's headers
# and those of the layers below it, each by its folder ("model/enum/X.h").
# Prints every include that breaks the rule as file:line: the include, why,
# and fails; passes silently otherwise. CTest runs it as the test "layers".
#
#   bash scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
  BEGIN {
    n = split("platform common model fiscalpack fiscal middleware service", layers, " ")
    for (i = 1; i <= n; i++) rank[layers[i]] = i
  }
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ {
    split(FILENAME, part, "/")
    own = part[2]
    text = $0
    sub(/^[[:space:]]+/, "", text)
    sub(/[[:space:]]+$/, "", text)
    included = text
    sub(/^#[[:space:]]*include[[:space:]]*"/, "", included)
    sub(/".*/, "", included)
    top = included
    sub(/\/.*/, "", top)
    why = ""
    if (!(own in rank)) {
      why = "src/" own " is no layer: a unit lives in the folder of its layer"
    } else if (index(included, "/") == 0 || !(top in rank)) {
      why = "an include names the folder of its layer, as \"" own "/<file>.h\""
    } else if (rank[top] > rank[own]) {
      below = ""
      for (i = 1; i < rank[own]; i++) below = below " " layers[i]
      why = "layer " own " may include only its own headers and those of the layers below it" \
            (below == "" ? " (none)" : " (" substr(below, 2) ")") "; " top " is above it"
    }
    if (why != "") {
      printf "%s:%d: %s: %s\n", FILENAME, FNR, text, why
      faults++
    }
  }
  END {
    if (faults) {
      printf "%d include(s) break the layers (README, \"Writing code here\").\n", faults
      exit 1
    }
  }'
