#!/usr/bin/env bash
# Proves the README's run command end to end: starts `bash scripts/run.sh`
# (which builds when needed, then becomes the service), waits until the
# service has logged "Iniciando Serviço." in today's log, stops it with
# SIGTERM, and fails unless it ends with status 0 and "Parando Serviço." is
# logged. Every wait is bounded. MARVEX_JOBS goes on to scripts/run.sh (how
# many compilers build the program).
set -euo pipefail
cd "$(dirname "$0")/.."

build_limit=${SMOKE_BUILD_SECONDS:-1800}  # building a clean clone
step_limit=60                             # each step once the service runs

program=$(pwd -P)/build/srKelvorServiceMonitor
output=$(mktemp)
pid=

log_file() { echo "$PWD/build/Logs/$(date +%Y/%m/%d)/srKelvorServiceMonitor.log"; }
first_log=$(log_file)
first_size=$(stat -c %s "$first_log" 2>/dev/null || echo 0)

# True when `text` was logged since this script began (an earlier run's
# entries in the same file do not count).
logged() {
  local file skip=0
  file=$(log_file)
  [ "$file" = "$first_log" ] && skip=$first_size
  tail -c +$((skip + 1)) "$file" 2>/dev/null | grep -qF "$1"
}

# The process is there and is no zombie.
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

finish() {
  if [ -n "$pid" ] && running; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -f "$output"
}
trap finish EXIT

fail() {
  echo "smoke-run: FAILED: $*" >&2
  echo "--- output of scripts/run.sh ---" >&2
  cat "$output" >&2
  exit 1
}

echo "smoke-run: starting bash scripts/run.sh"
bash scripts/run.sh >"$output" 2>&1 &
pid=$!

deadline=$((SECONDS + build_limit))
until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; do
  if ! running; then
    status=0
    wait "$pid" || status=$?
    pid=
    fail "scripts/run.sh ended with status $status before the service was seen running"
  fi
  ((SECONDS < deadline)) || fail "the service did not start within ${build_limit} s"
  sleep 0.2
done

deadline=$((SECONDS + step_limit))
until logged "Iniciando Serviço."; do
  running || fail "the service ended before it logged \"Iniciando Serviço.\" in $(log_file)"
  ((SECONDS < deadline)) || fail "no \"Iniciando Serviço.\" in $(log_file) within ${step_limit} s"
  sleep 0.2
done

kill -TERM "$pid"
deadline=$((SECONDS + step_limit))
while running; do
  ((SECONDS < deadline)) || fail "the service was still running ${step_limit} s after SIGTERM"
  sleep 0.2
done
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the service ended with status $status after SIGTERM"
logged "Parando Serviço." || fail "no \"Parando Serviço.\" in $(log_file) after SIGTERM"
grep -q "Ctrl+C" "$output" || fail "scripts/run.sh did not say how to stop the service"

sed 's/^/  | /' "$output"
echo "smoke-run: passed (started, logged \"Iniciando Serviço.\", stopped on SIGTERM," \
  "logged \"Parando Serviço.\")"
