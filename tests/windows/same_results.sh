#!/usr/bin/env bash
# Runs the same inputs through the real window of the Linux build and of the
# Windows build (under Wine) and compares what the areas show and what the
# Save picker writes, byte for byte.
set -uo pipefail
linux_dump=${1:?usage: same_results.sh LINUX_DUMP WINE_PREFIX WINDOWS_DUMP DATA_FOLDER}
prefix=${2:?}
windows_dump=${3:?}
data=${4:?}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/in" "$scratch/linux" "$scratch/windows"

"$linux_dump" inputs "$scratch/in" || { echo "FAIL cannot make the inputs"; exit 1; }
cp "$data"/*.adi "$data"/*.txt "$scratch/in/"
inputs=("$scratch"/in/*)
echo "inputs: $(cd "$scratch/in" && echo *)"

"$linux_dump" run "$scratch/linux" "${inputs[@]}" || { echo "FAIL the Linux build failed"; exit 1; }
"$here/../../scripts/wine-run.sh" "$prefix" "$windows_dump" run "Z:$scratch/windows" \
    "${inputs[@]/#/Z:}" || { echo "FAIL the Windows build failed"; exit 1; }

count=$(find "$scratch/linux" -type f | wc -l)
((count == ${#inputs[@]} * 5 * 3)) || { echo "FAIL the Linux build recorded $count files"; exit 1; }
if ! diff -r "$scratch/linux" "$scratch/windows" >"$scratch/diff" 2>&1; then
    head -c 3000 "$scratch/diff"
    echo "FAIL the two builds differ"
    exit 1
fi
echo "$count texts and saved files are the same in both builds"
