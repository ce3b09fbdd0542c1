#!/usr/bin/env bash
# Soak run: starts the screen saver of a build (meant for the sanitizer build,
# -DYP_SANITIZE=ON) under a private Xvfb display for a given time, then ends
# it with a mouse move, as a user would. Not part of the test run.
# Usage: scripts/soak.sh BUILD_DIR [minutes (10)]
# Reports the exit code, the sanitizer findings, the peak memory with the
# memory after the first scene and at the end, and the frames per second
# (counted from the screen's damage by scripts/bildrate.py). Everything the
# run leaves is in BUILD_DIR/soak: the program's output, the sanitizer logs,
# a memory sample every 10 s and the frame counts. Exit status 0 only for a
# run that ended by itself with status 0 and without findings.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: scripts/soak.sh BUILD_DIR [minutes]}")
minuten=${2:-10}
programm="$build/yphorinbs"
[ -x "$programm" ] || { echo "no program at $programm (build it first)" >&2; exit 2; }
for werkzeug in Xvfb xdotool python3; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug missing: run scripts/setup.sh first" >&2; exit 2; }
done
sekunden=$(awk -v m="$minuten" 'BEGIN { printf "%d", m * 60 }')

aus="$build/soak"
rm -rf "$aus"
mkdir -p "$aus/san" "$aus/arbeit"
# The program's working folder with the shipped data, as the run script
# prepares it.
for d in Fonts Klang Texturen FilmUndBild Ini Lvl Txt Save; do
  mkdir -p "$aus/arbeit/$d"
done
cp -r "$here/data/." "$aus/arbeit/" 2>/dev/null || true

display=""
for n in $(seq 141 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 2; }
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
programm_pid=""
zaehler_pid=""
aufraeumen() {
  [ -n "$zaehler_pid" ] && kill "$zaehler_pid" 2>/dev/null || true
  [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap aufraeumen EXIT
for _ in $(seq 1 300); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY=$display
export ALSOFT_DRIVERS=null
# Sanitizer reports go to files, one per process; undefined behaviour stops
# the program (the sanitizer build does not recover).
export ASAN_OPTIONS="log_path=$aus/san/asan:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="log_path=$aus/san/ubsan:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="log_path=$aus/san/lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# As in the test command: keep Mesa's software GL driver loaded for the whole
# run in a sanitizer build, or its start-up allocation shows as a leak.
if grep -q '^YP_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  for drv in /usr/lib/*/dri/swrast_dri.so; do
    if [ -e "$drv" ]; then
      export LD_PRELOAD="$drv${LD_PRELOAD:+:$LD_PRELOAD}"
      export ASAN_OPTIONS="verify_asan_link_order=0:$ASAN_OPTIONS"
      break
    fi
  done
fi

echo "soak: $programm for $minuten min on $display"
(cd "$aus/arbeit" && exec "$programm" >"$aus/ausgabe.txt" 2>&1) &
programm_pid=$!
LD_PRELOAD="" python3 "$here/scripts/bildrate.py" "$sekunden" >"$aus/bildrate.txt" 2>&1 &
zaehler_pid=$!

# Memory every 10 s (resident set in KiB); the peak comes from the kernel's
# high-water mark.
echo "seconds rss_kib" >"$aus/speicher.txt"
spitze=0
start=$(date +%s)
vorzeitig=0
while :; do
  jetzt=$(($(date +%s) - start))
  if ! kill -0 "$programm_pid" 2>/dev/null; then
    vorzeitig=1
    break
  fi
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$programm_pid/status" 2>/dev/null || echo 0)
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$programm_pid/status" 2>/dev/null || echo 0)
  [ -n "$hwm" ] && [ "$hwm" -gt "$spitze" ] && spitze=$hwm
  echo "$jetzt ${rss:-0}" >>"$aus/speicher.txt"
  [ "$jetzt" -ge "$sekunden" ] && break
  sleep 10
done

# End the run as a user would: a mouse move, once the frame counter has
# finished its span. The program has up to two minutes to close (a
# sanitizer build checks for leaks on the way out).
if [ "$vorzeitig" -eq 0 ]; then
  wait "$zaehler_pid" 2>/dev/null || true
  zaehler_pid=""
  xdotool mousemove 200 200 >/dev/null 2>&1 || true
  sleep 0.5
  xdotool mousemove_relative 40 40 >/dev/null 2>&1 || true
  for _ in $(seq 1 1200); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$programm_pid" 2>/dev/null; then
    echo "soak: the program did not end after the mouse move" >&2
    kill "$programm_pid" 2>/dev/null || true
  fi
fi
set +e
wait "$programm_pid"
status=$?
set -e
programm_pid=""
if [ -n "$zaehler_pid" ]; then
  kill "$zaehler_pid" 2>/dev/null || true
  wait "$zaehler_pid" 2>/dev/null || true
  zaehler_pid=""
fi

funde=$(cat "$aus"/san/* "$aus/ausgabe.txt" 2>/dev/null |
  grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' || true)
nach_szene=$(awk 'NR > 1 && $1 >= 150 { print $2; exit }' "$aus/speicher.txt")
am_ende=$(awk 'NR > 1 { r = $2 } END { print r }' "$aus/speicher.txt")
bildrate=$(grep -E '^frames=' "$aus/bildrate.txt" | tail -1)

echo "exit code: $status$([ "$vorzeitig" -eq 1 ] && echo " (ended by itself before the mouse move)")"
echo "sanitizer findings: $funde$([ "$funde" -gt 0 ] && echo " (see $aus/san and $aus/ausgabe.txt)")"
if [ -n "$nach_szene" ]; then nach_szene="$((nach_szene / 1024)) MiB"; else nach_szene="not reached"; fi
echo "peak memory: $((spitze / 1024)) MiB; after the first scene (150 s): $nach_szene; at the end: $(( ${am_ende:-0} / 1024 )) MiB"
echo "frames: ${bildrate:-not counted (see $aus/bildrate.txt)}"
[ "$status" -eq 0 ] && [ "$funde" -eq 0 ] && [ "$vorzeitig" -eq 0 ]
