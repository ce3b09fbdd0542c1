#!/usr/bin/env bash
# Installs, builds and starts the screen saver. The program runs in its own
# working folder (data folders beside it); the source tree is never written.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${YP_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" "$build"
work=${YP_WORK_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/yphorinbs}
mkdir -p "$work"
for d in Fonts Klang Texturen FilmUndBild Ini Lvl Txt Save; do
  mkdir -p "$work/$d"
done
if [ -d "$here/data" ]; then
  cp -rn "$here/data/." "$work/" 2>/dev/null || true
fi
cd "$work"
exec "$build/yphorinbs" "$@"
