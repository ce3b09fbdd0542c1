#!/usr/bin/env bash
# Installs, builds and runs the whole test suite.
# Window tests run under one private Xvfb display with silent audio.
# Usage: scripts/test.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
"$here/scripts/setup.sh" "$build" "$@"

display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
# Up to 30 s for the display to come up on a busy machine. Without it the
# window tests skip, or fail when CI=true.
for _ in $(seq 1 300); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

export DISPLAY=$display
export ALSOFT_DRIVERS=null
# In a sanitizer build, keep Mesa's software GL driver loaded for the whole
# process: unloaded at the display's close, its one start-up allocation shows
# up as a leak from an unknown module that no suppression can name.
if grep -q '^YP_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  for drv in /usr/lib/*/dri/swrast_dri.so; do
    if [ -e "$drv" ]; then
      export LD_PRELOAD="$drv${LD_PRELOAD:+:$LD_PRELOAD}"
      export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
      break
    fi
  done
fi
export YP_SOURCE_DIR=$here
cd "$build"
ctest --output-on-failure -j "$(nproc)"
