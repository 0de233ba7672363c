#!/usr/bin/env bash
# other_writer (scripts/other-writer.sh, run.sh's warning about a settings file
# the service would refuse) against each entry it must name, in folders made
# under a base that itself passes: a table of cases, each one path and the
# line it must print (empty: none). Exits 77, which CTest counts as skipped,
# when no such base is found (a checkout under /tmp, a group-writable one).
# CTest runs it as "other_writer_test".
#
#   bash scripts/other-writer-test.sh [source folder]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
. "$root/scripts/other-writer.sh"

base=$(mktemp -d "$root/.other-writer-test.XXXXXX")
trap 'rm -rf "$base"' EXIT
chmod 0755 "$base"
if [ -n "$(other_writer "$base")" ]; then
  echo "skipped: the checkout itself would be refused: $(other_writer "$base")"
  exit 77
fi
me=$(id -u)
mkdir -p "$base/good/build" "$base/shared/build" "$base/real/build" "$base/sticky/build"
chmod 0755 "$base/good" "$base/good/build" "$base/shared/build" "$base/real" "$base/real/build" \
  "$base/sticky/build"
chmod 0775 "$base/shared"
chmod 1777 "$base/sticky"
ln -s "$base/real" "$base/link"
touch "$base/good/build/ok.ini" "$base/good/build/open.ini"
chmod 0644 "$base/good/build/ok.ini"
chmod 0666 "$base/good/build/open.ini"

failures=0
check() {
  local path=$1 want=$2 got
  got=$(other_writer "$path")
  if [ "$got" != "$want" ]; then
    printf 'FAILED %s:\n  want: %s\n  got:  %s\n' "$path" "${want:-(nothing)}" "${got:-(nothing)}"
    failures=$((failures + 1))
  fi
}

check "$base/good/build/ok.ini" ""
check "$base/good/build/absent.ini" ""
check "$base/good//build/ok.ini" ""
check "$base/good/build/open.ini" \
  "\"$base/good/build/open.ini\" (owner uid $me, mode 0666): is writable by its group or by all"
check "$base/shared/build/x.ini" \
  "\"$base/shared\" (owner uid $me, mode 0775): is writable by its group or by all"
check "$base/sticky/build/x.ini" \
  "\"$base/sticky\" (owner uid $me, mode 1777): is writable by its group or by all"
check "$base/link/build/x.ini" \
  "\"$base/link\" (owner uid $me, mode 0777): is a symbolic link"
if [ "$(stat -c '%u %a' /tmp)" = "0 1777" ]; then
  check "/tmp/checkout/build/srKelvorServiceMonitor.ini" \
    "\"/tmp\" (owner uid 0, mode 1777): is writable by its group or by all"
fi
if [ "$me" -eq 0 ]; then
  mkdir -p "$base/theirs/build"
  chown 4242 "$base/theirs"
  chmod 0755 "$base/theirs"
  check "$base/theirs/build/x.ini" \
    "\"$base/theirs\" (owner uid 4242, mode 0755): belongs to the user of uid 4242"
fi

if ((failures)); then
  echo "$failures other_writer case(s) failed"
  exit 1
fi
echo "other_writer: every case passed"
