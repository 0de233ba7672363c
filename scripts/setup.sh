#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those
# that are missing, so that a second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libsimpleini-dev
  libcpp-httplib-dev libpcre2-dev libfmt-dev libx11-dev libxres-dev
  libgtest-dev libgmock-dev xvfb x11-utils
  clang-format python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
