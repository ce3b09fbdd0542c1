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
# The project's data files reach the working folder whenever they changed;
# the user's own files there stay as they are.
"$here/scripts/daten-abgleichen.sh" "$here/data" "$work" >/dev/null ||
  echo "run.sh: some data files could not be brought up to date" >&2
cd "$work"
exec "$build/yphorinbs" "$@"
