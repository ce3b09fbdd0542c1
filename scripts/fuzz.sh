#!/usr/bin/env bash
# Builds and runs one libFuzzer target of fuzz/ for a given time.
# Usage: scripts/fuzz.sh TARGET [seconds (600)] [build dir (build-fuzz)]
#   TARGET is the name of a fuzz/<TARGET>Fuzz.cpp: TxtLeser, DialogSkript,
#   Sprache, Archiv, CurDatei, DfiLeser or HttpAntwort.
# The build dir is configured with clang and -DYP_FUZZ=ON the first time
# (clang is installed first when missing).
# The working corpus starts from the seeds in fuzz/korpus/TARGET (with the
# keywords of fuzz/korpus/TARGET.dict, when there) and grows in
# BUILD/fuzz-laeufe/TARGET/korpus; crashing inputs land beside it. Prints
# the executions and the findings at the end; exit status 1 on a finding.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
ziel=${1:?usage: scripts/fuzz.sh TARGET [seconds] [build dir]}
sekunden=${2:-600}
build=$(realpath -m "${3:-$here/build-fuzz}")

# clang and its libFuzzer runtime, installed the first time (Debian).
kann_fuzzen() {
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' |
    clang++ -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null
}
if [ -z "${CXX:-}" ] && ! kann_fuzzen; then
  echo "Installing: clang libclang-rt-dev"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends clang libclang-rt-dev </dev/null
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CXX=${CXX:-clang++} cmake -G Ninja -S "$here" -B "$build" -DYP_FUZZ=ON >/dev/null
fi
# Two targets may run at once from one build dir; their builds take turns.
flock "$build/.bau-sperre" cmake --build "$build" -j 3 --target "fuzz_${ziel}Fuzz"

lauf="$build/fuzz-laeufe/$ziel"
mkdir -p "$lauf/korpus" "$lauf/funde" "$lauf/alte-funde"
# Findings of an earlier run were reported then; they are kept aside.
find "$lauf/funde" -type f -exec mv -t "$lauf/alte-funde" {} +
if [ -d "$here/fuzz/korpus/$ziel" ]; then
  cp -n "$here/fuzz/korpus/$ziel/." "$lauf/korpus/" -r 2>/dev/null || true
fi
cd "$lauf"
rm -f fuzz-0.log
dict=()
[ -f "$here/fuzz/korpus/$ziel.dict" ] && dict=(-dict="$here/fuzz/korpus/$ziel.dict")
beginn=$(date +%s)
set +e
# One job in one worker; every path absolute, since a target may change its
# working folder.
"$build/fuzz/fuzz_${ziel}Fuzz" -jobs=1 -workers=1 -max_total_time="$sekunden" -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$lauf/funde/" "${dict[@]}" "$lauf/korpus" >/dev/null 2>&1
status=$?
set -e
dauer=$(($(date +%s) - beginn))
log="$lauf/fuzz-0.log"
laeufe=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1)
funde=$(find "$lauf/funde" -type f | wc -l)
echo "$ziel: ${laeufe:-?} executions in $dauer s, findings: $funde (exit $status)"
if [ "$funde" -gt 0 ]; then
  find "$lauf/funde" -type f
  grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed)' "$log" | head -5
  exit 1
fi
