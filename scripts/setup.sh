#!/usr/bin/env bash
# Installs what the project needs (Debian packages) and builds it.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true

packages=(g++ cmake ninja-build pkg-config libsfml-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xdotool x11-utils imagemagick fonts-dejavu-core
          python3-ezdxf zlib1g-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

cmake -G Ninja -S "$here" -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
