#!/usr/bin/env bash
# Test of scripts/daten-abgleichen.sh (test "Datenabgleich"): a working
# folder holding an old copy of a data file, the user's own files and a link
# is brought up to date from a data folder; exit status 1 on a fault.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
abgleich="$here/scripts/daten-abgleichen.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
pruefe() { # pruefe WHAT COMMAND...
  local was=$1; shift
  if ! "$@"; then echo "FAILED: $was" >&2; fehler=1; fi
}
gleich() { cmp -s "$1" "$2"; }
inhalt() { [ "$(cat "$1")" = "$2" ]; }

daten="$tmp/data"
work="$tmp/work"
mkdir -p "$daten/Ini" "$daten/Lvl/Neu Ordner" "$daten/Txt" "$work/Ini" "$work/Save" "$work/FilmUndBild" "$work/Txt"
printf 'Grav 2\n' >"$daten/Ini/AreaGrv.dfi"
printf 'gleich\n' >"$daten/Ini/Gleich.dfi"
printf 'neu\n' >"$daten/Lvl/Neu Ordner/Start Ebene.lvl"
printf 'projekt\n' >"$daten/Txt/Link.txt"
printf 'projekt\n' >"$daten/Txt/Ordner.txt"
# The working folder: an older AreaGrv.dfi, an unchanged file, the user's
# save, picture and own definition file, a link to a file of the user's
# outside, and a folder where the data now has a file.
printf 'Grav 1\n' >"$work/Ini/AreaGrv.dfi"
printf 'gleich\n' >"$work/Ini/Gleich.dfi"
touch -d '2001-01-01' "$work/Ini/Gleich.dfi"
printf 'spielstand\n' >"$work/Save/Spiel 1.sav"
printf 'bild\0\1\2' >"$work/FilmUndBild/Bild.bmp"
printf 'eigen\n' >"$work/Ini/Eigen.dfi"
printf 'fremd\n' >"$tmp/fremd.txt"
ln -s "$tmp/fremd.txt" "$work/Txt/Link.txt"
mkdir -p "$work/Txt/Ordner.txt"
printf 'drin\n' >"$work/Txt/Ordner.txt/drin"
cp -a "$work/Save" "$work/FilmUndBild" "$tmp/"
cp -a "$work/Ini/Eigen.dfi" "$tmp/Eigen.dfi"

ausgabe=$("$abgleich" "$daten" "$work" 2>"$tmp/stderr")
status=$?
pruefe "a folder in the way of a data file is reported by the exit status" [ "$status" -ne 0 ]
pruefe "the folder in the way is named" grep -q 'Txt/Ordner.txt' "$tmp/stderr"
pruefe "the folder in the way keeps its content" inhalt "$work/Txt/Ordner.txt/drin" drin
pruefe "an old copy of a data file is replaced" gleich "$daten/Ini/AreaGrv.dfi" "$work/Ini/AreaGrv.dfi"
pruefe "a missing data file arrives, with its folders" gleich "$daten/Lvl/Neu Ordner/Start Ebene.lvl" "$work/Lvl/Neu Ordner/Start Ebene.lvl"
pruefe "an unchanged data file is not rewritten" [ "$(stat -c %Y "$work/Ini/Gleich.dfi")" = "$(date -d 2001-01-01 +%s)" ]
pruefe "the user's saves stay as they are" diff -r "$tmp/Save" "$work/Save"
pruefe "the user's pictures stay as they are" diff -r "$tmp/FilmUndBild" "$work/FilmUndBild"
pruefe "the user's own file beside the data stays" gleich "$tmp/Eigen.dfi" "$work/Ini/Eigen.dfi"
pruefe "a link in the working folder is replaced by the data file" \
  eval '[ ! -L "$work/Txt/Link.txt" ] && gleich "$daten/Txt/Link.txt" "$work/Txt/Link.txt"'
pruefe "the file a link pointed to is not written through" inhalt "$tmp/fremd.txt" fremd
pruefe "the copied files are named, the unchanged are not" \
  [ "$ausgabe" = $'Ini/AreaGrv.dfi\nLvl/Neu Ordner/Start Ebene.lvl\nTxt/Link.txt' ]

# Once the way is clear, a second run brings the last file and nothing else.
rm -rf "$work/Txt/Ordner.txt"
ausgabe=$("$abgleich" "$daten" "$work")
pruefe "a run after the way is clear succeeds" [ $? -eq 0 ]
pruefe "a second run copies only what is still missing" [ "$ausgabe" = "Txt/Ordner.txt" ]
ausgabe=$("$abgleich" "$daten" "$work")
pruefe "a run over an up-to-date folder copies nothing" [ -z "$ausgabe" ]

# The project's own data folder reaches an empty working folder whole.
if [ -d "$here/data" ]; then
  "$abgleich" "$here/data" "$tmp/leer" >/dev/null
  pruefe "the project's data arrives whole" diff -r "$here/data" "$tmp/leer"
fi
# A missing data folder is no fault (the program runs without data).
pruefe "a missing data folder leaves the working folder alone" "$abgleich" "$tmp/fehlt" "$tmp/leer2"

[ $fehler -eq 0 ] && echo "daten-abgleichen: all checks passed"
exit $fehler
