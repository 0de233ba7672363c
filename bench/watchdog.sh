#!/usr/bin/env bash
# The watchdog benchmark. The service (1-s interval) and a bare libcurl loop
# (bench/CurlLoop.cpp) check one local stand-in middleware side by side; the
# script then prints, for each, the CPU per check, the wake-ups per second,
# the resident memory, and the time from SIGTERM to the process's end while a
# check hangs on a middleware that never answers (median of several rounds).
# A benchmark, not a test: it asserts nothing. Figures are only comparable on
# an otherwise idle machine, so the load average is printed with them.
#
#   bash bench/watchdog.sh [window in seconds, default 20] [SIGTERM rounds, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."

window=${1:-20}
rounds=${2:-5}
build="build-bench"
service=$build/srKelvorServiceMonitor
standin=$build/bench/bench_stand_in_middleware
loop=$build/bench/bench_curl_loop

bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DMARVEX_BENCH=ON -DMARVEX_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" \
  --target srKelvorServiceMonitor bench_stand_in_middleware bench_curl_loop >/dev/null

tmp=$(mktemp -d)
cleanup() {
  for job in $(jobs -p); do
    kill -KILL "$job" 2>/dev/null || true
    wait "$job" 2>/dev/null || true
  done
  rm -rf "$tmp" "$service.ini"
}
trap cleanup EXIT

# start NAME COMMAND...: runs COMMAND in the background, output in $tmp/NAME;
# its pid is left in $pid.
start() {
  local name=$1; shift
  "$@" >"$tmp/$name" 2>"$tmp/$name.err" &
  pid=$!
}

# The stand-in's first line is its port.
port_of() {
  for _ in $(seq 500); do
    [ -s "$tmp/$1" ] && { head -n1 "$tmp/$1"; return; }
    sleep 0.01
  done
  echo "the stand-in middleware did not start: $(cat "$tmp/$1.err")" >&2
  exit 1
}

# Requests the stand-in logged under LABEL.
count() { grep -cx "$2" "$tmp/$1" || true; }

# The service reads its settings once, at start.
settings() {
  printf '[Geral]\r\ntimeout=1\r\n[Server]\r\nhost=127.0.0.1\r\nporta=%s\r\ntimeout=30\r\n' "$1" \
    >"$service.ini"
}

# Voluntary context switches of every thread: each one is a wake-up.
wakeups() {
  cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'
}
rss_kb() { awk '/^VmRSS/ { print $2 }' /proc/"$1"/status; }
# Resident pages no other process shares: what ending the process frees.
private_kb() {
  awk '/^Private_(Clean|Dirty)/ { s += $2 } END { print s }' /proc/"$1"/smaps_rollup
}
# Run time of the live threads, in ms: the measure when perf cannot be used.
run_ms() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.3f", s / 1e6 }'; }
use_perf=0
perf stat -e task-clock -x, true >/dev/null 2>&1 && use_perf=1

echo "load before: $(uptime)"

# --- side by side against a stand-in that answers ---------------------------
start about "$standin" about
port=$(port_of about)
settings "$port"
start service "$service"
spid=$pid
start loop "$loop" "http://127.0.0.1:$port/datasnap/rest/TConexaoAPI/Sobre"
lpid=$pid
sleep 3  # both past their start-up

s_checks=$(count about service); l_checks=$(count about bare)
s_wake=$(wakeups "$spid"); l_wake=$(wakeups "$lpid")
if ((use_perf)); then
  perf stat -e task-clock -x, -o "$tmp/perf.service" -p "$spid" -- sleep "$window" &
  sperf=$!
  perf stat -e task-clock -x, -o "$tmp/perf.loop" -p "$lpid" -- sleep "$window" &
  wait "$sperf" $!
  s_cpu=$(awk -F, '/task-clock/ { print $1 }' "$tmp/perf.service")
  l_cpu=$(awk -F, '/task-clock/ { print $1 }' "$tmp/perf.loop")
  cpu_source="perf stat -e task-clock"
else
  s_cpu=$(run_ms "$spid"); l_cpu=$(run_ms "$lpid")
  sleep "$window"
  s_cpu=$(awk -v a="$s_cpu" -v b="$(run_ms "$spid")" 'BEGIN { print b - a }')
  l_cpu=$(awk -v a="$l_cpu" -v b="$(run_ms "$lpid")" 'BEGIN { print b - a }')
  cpu_source="/proc/PID/task/*/schedstat (perf not usable)"
fi
s_checks=$(($(count about service) - s_checks)); l_checks=$(($(count about bare) - l_checks))
s_wake=$(($(wakeups "$spid") - s_wake)); l_wake=$(($(wakeups "$lpid") - l_wake))
s_rss=$(rss_kb "$spid"); l_rss=$(rss_kb "$lpid")
s_uss=$(private_kb "$spid"); l_uss=$(private_kb "$lpid")
kill -TERM "$spid" "$lpid"
wait "$spid" "$lpid" 2>/dev/null || true

# --- SIGTERM while a check hangs ---------------------------------------------
start silent "$standin" silent
settings "$(port_of silent)"
silent_url="http://127.0.0.1:$(port_of silent)/datasnap/rest/TConexaoAPI/Sobre"

# stop_ms COMMAND...: starts COMMAND, waits until its check hangs on the
# silent stand-in, sends SIGTERM and prints the ms until the process has ended
# (a process still there after 10 s is killed).
stop_ms() {
  local before; before=$(count silent connection)
  start run "$@"
  local target=$pid
  for _ in $(seq 1000); do
    (($(count silent connection) > before)) && break
    sleep 0.01
  done
  sleep 0.3  # the request sent, the answer awaited
  (sleep 10 && kill -KILL "$target") >/dev/null 2>&1 &
  local guard=$!
  local t0=${EPOCHREALTIME/./}  # microseconds, read without a fork
  kill -TERM "$target"
  wait "$target" 2>/dev/null || true
  local t1=${EPOCHREALTIME/./}
  kill "$guard" 2>/dev/null || true
  awk -v d=$((t1 - t0)) 'BEGIN { printf "%.1f\n", d / 1000 }'
}
median() {
  sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

s_stops=(); l_stops=()
for _ in $(seq "$rounds"); do
  s_stops+=("$(stop_ms "$service")")
  l_stops+=("$(stop_ms "$loop" "$silent_url")")
done
s_stop=$(printf '%s\n' "${s_stops[@]}" | median)
l_stop=$(printf '%s\n' "${l_stops[@]}" | median)

echo "load after:  $(uptime)"
echo
echo "watchdog benchmark: ${window}-s window, 1-s interval; CPU from $cpu_source"
awk -v w="$window" \
  -v sc="$s_cpu" -v lc="$l_cpu" -v sn="$s_checks" -v ln="$l_checks" \
  -v sw="$s_wake" -v lw="$l_wake" -v sr="$s_rss" -v lr="$l_rss" -v su="$s_uss" -v lu="$l_uss" \
  -v ss="$s_stop" -v ls="$l_stop" -v sa="${s_stops[*]}" -v la="${l_stops[*]}" -v n="$rounds" '
  function ratio(a, b) { return b > 0 ? sprintf("%.2fx", a / b) : "-" }
  function row(name, a, b, r) { printf "%-34s %12s %18s %8s\n", name, a, b, r }
  function mb(kb) { return sprintf("%.1f", kb / 1024) }
  BEGIN {
    spc = sn > 0 ? sc / sn : 0; lpc = ln > 0 ? lc / ln : 0
    row("figure", "service", "bare libcurl loop", "ratio")
    row("checks the stand-in counted", sn, ln, "")
    row("CPU per check (ms)", sprintf("%.3f", spc), sprintf("%.3f", lpc), ratio(spc, lpc))
    row("wake-ups per second", sprintf("%.1f", sw / w), sprintf("%.1f", lw / w), ratio(sw, lw))
    row("resident memory, VmRSS (MB)", mb(sr), mb(lr), ratio(sr, lr))
    row("  of it private, USS (MB)", mb(su), mb(lu), ratio(su, lu))
    row("SIGTERM to end, check hanging (ms)", ss, ls, "")
    printf "  (median of %d; service: %s; loop: %s)\n", n, sa, la
  }'
