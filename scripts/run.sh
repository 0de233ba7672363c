#!/usr/bin/env bash
# Installs what is missing, builds, and runs the service in the foreground
# (Ctrl+C or SIGTERM stops it). Extra arguments go to the program.
#
# It builds in build/, configured exactly as the plain suite of
# scripts/test.sh configures it, so that after the tests the program is
# already there and nothing is rebuilt. MARVEX_JOBS sets how many compilers
# run at once (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${MARVEX_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "MARVEX_JOBS=$jobs: give a whole number of jobs, 1 or more" >&2
  exit 2
fi
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs" --target srKelvorServiceMonitor

folder=$PWD/build
program=$folder/srKelvorServiceMonitor

. scripts/other-writer.sh

# Without a switch the program serves: say where to look and how to stop it.
serving=1
for arg in "$@"; do
  case $arg in /* | -*) serving=0 ;; esac
done
if ((serving)); then
  settings=$folder/srKelvorServiceMonitor.ini
  echo
  echo "Settings file: $settings"
  if [ ! -f "$settings" ]; then
    echo "               absent: the watchdog makes no check until it exists (it is read"
    echo "               when the service starts; see \"Try it\" in README.md)"
  fi
  refused=$(other_writer "$settings")
  if [ -n "$refused" ]; then
    echo "Warning:       the service would not use this settings file: another user could"
    echo "               change it: $refused."
    echo "               Build in a checkout whose folders, from / down, belong to root or to you"
    echo "               and are writable by nobody else (e.g. in your home folder, not under"
    echo "               /tmp); see \"Try it\" in README.md."
  fi
  echo "Daily log:     $folder/Logs/$(date +%Y/%m/%d)/srKelvorServiceMonitor.log"
  echo "Ctrl+C (or SIGTERM) stops the service."
  echo
fi
exec "$program" "$@"
