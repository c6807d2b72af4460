#!/usr/bin/env bash
# Unpacks the portable zip and checks that it holds, in one folder named
# after the release, the program as built, its licence and the notices of
# what it carries besides its own code, and nothing else.
set -uo pipefail
[[ -f "${1:?usage: zip_holds_the_program.sh ZIP PROGRAM.exe LICENSE}" ]] ||
    { echo "FAIL no zip at $1"; exit 1; }
zip=$(realpath "$1")
program=${2:?}
license=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip") || { echo "FAIL the zip cannot be unpacked"; exit 1; }
folder=$(basename "$zip" .zip)
expected=$(printf '%s\n' "./$folder" "./$folder/LICENSE.txt" "./$folder/NOTICES.txt" \
    "./$folder/quorlan.exe")
found=$(cd "$work" && find . -mindepth 1 | sort)
failures=0
if [[ "$found" != "$expected" ]]; then
    echo "FAIL the zip holds:"; echo "$found"; failures=1
fi
cmp -s "$work/$folder/quorlan.exe" "$program" || { echo "FAIL quorlan.exe differs from the build"; failures=1; }
cmp -s "$work/$folder/LICENSE.txt" "$license" || { echo "FAIL LICENSE.txt differs"; failures=1; }
notices=$(dirname "$license")/packaging/windows/NOTICES.txt
cmp -s "$work/$folder/NOTICES.txt" "$notices" || { echo "FAIL NOTICES.txt differs"; failures=1; }
# Every part the program links in, and the map's data, has its notice.
for part in wxWidgets zlib libpng winpthreads "Natural Earth" "wavelog"; do
    grep -q "$part" "$work/$folder/NOTICES.txt" || { echo "FAIL no notice of $part"; failures=1; }
done
((failures)) && exit 1
echo "the zip holds the program, its licence and the notices"
