#!/usr/bin/env bash
# Keeps the engine's layering. Layers, lowest first:
#   platform < foundation < font, graphics < sound < world store, field, commands
#   < physics < definitions < ships < tasks < navigation < ui, profile, scenes
#   < world input and main.
# Fails when a header under src/ includes a header of a higher layer, or when
# X11, POSIX headers, /sys or getenv appear outside src/platform.
# With --quellen it also lists the source files that include a higher layer
# (allowed only for the headers of what the file's class owns), for review.
# Usage: scripts/check-layers.sh [--quellen] [source-root]
set -euo pipefail
quellen=0
if [ "${1:-}" = "--quellen" ]; then
  quellen=1
  shift
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
src=$root/src
[ -d "$src" ] || { echo "no src folder under $root" >&2; exit 2; }

# Layer of a path relative to src/ (a file or an include), empty when unknown.
schicht() {
  case "$1" in
    platform/*) echo 0 ;;
    foundation/*) echo 1 ;;
    font/* | graphics/*) echo 2 ;;
    sound/*) echo 3 ;;
    world/store/* | world/field/* | world/commands/*) echo 4 ;;
    physics/*) echo 5 ;;
    definitions/*) echo 6 ;;
    ships/*) echo 7 ;;
    tasks/*) echo 8 ;;
    navigation/*) echo 9 ;;
    ui/* | profile/* | scenes/*) echo 10 ;;
    world/input/* | world/main/* | main.cpp) echo 11 ;;
    *) echo "" ;;
  esac
}

fehler=0
cd "$src"
while IFS= read -r datei; do
  eigene=$(schicht "$datei")
  if [ -z "$eigene" ]; then
    echo "$datei: folder has no layer" >&2
    fehler=1
    continue
  fi
  while IFS=: read -r zeile ziel; do
    ihre=$(schicht "$ziel")
    if [ -z "$ihre" ]; then
      echo "src/$datei:$zeile: includes \"$ziel\", which belongs to no layer" >&2
      fehler=1
    elif [ "$ihre" -gt "$eigene" ]; then
      case "$datei" in
        *.h)
          echo "src/$datei:$zeile: header includes the higher layer \"$ziel\"" >&2
          fehler=1
          ;;
        *)
          [ "$quellen" -eq 1 ] && echo "src/$datei:$zeile: source reaches up to \"$ziel\""
          ;;
      esac
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$datei" |
    sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

# System interfaces stay in the platform layer.
muster='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(X11/|unistd\.h|fcntl\.h|dirent\.h|pwd\.h|dlfcn\.h|termios\.h|poll\.h|pthread\.h|signal\.h|sys/)|\bgetenv\b|\bsecure_getenv\b|"/sys(/|")|\bpopen\b'
if treffer=$(grep -rnE "$muster" --include='*.h' --include='*.cpp' . | grep -v '^\./platform/'); then
  echo "$treffer" | sed 's|^\./|src/|; s|$|  <- system interface outside src/platform|' >&2
  fehler=1
fi

if [ "$fehler" -ne 0 ]; then
  echo "layering broken" >&2
  exit 1
fi
echo "layering holds"
