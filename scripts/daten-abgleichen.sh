#!/usr/bin/env bash
# Brings the project's data files into the program's working folder.
# Usage: scripts/daten-abgleichen.sh DATA-FOLDER WORKING-FOLDER
# Every file of DATA-FOLDER is copied to the same place in WORKING-FOLDER
# when it is missing there or its content differs (a corrected data file
# reaches a user who ran an older one). Everything else in the working
# folder (the user's own files, saves, pictures) is left as it is. Prints
# each file it copies.
set -euo pipefail
quelle=${1:?usage: scripts/daten-abgleichen.sh DATA-FOLDER WORKING-FOLDER}
ziel=${2:?usage: scripts/daten-abgleichen.sh DATA-FOLDER WORKING-FOLDER}
[ -d "$quelle" ] || exit 0
mkdir -p "$ziel"
status=0
while IFS= read -r -d '' rel; do
  rel=${rel#./}
  von="$quelle/$rel"
  nach="$ziel/$rel"
  if [ -f "$nach" ] && [ ! -L "$nach" ] && cmp -s "$von" "$nach"; then
    continue
  fi
  if [ -d "$nach" ] && [ ! -L "$nach" ]; then
    echo "daten-abgleichen: $nach is a folder, not replaced by the data file" >&2
    status=1
    continue
  fi
  # A link in the working folder is replaced, never written through.
  if mkdir -p "$(dirname "$nach")" && cp --remove-destination "$von" "$nach"; then
    echo "$rel"
  else
    status=1
  fi
done < <(cd "$quelle" && find . -type f -print0 | sort -z)
exit $status
