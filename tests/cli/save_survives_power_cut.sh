#!/usr/bin/env bash
# Traces the system calls of one save and checks their order: the new file
# is created beside the target, flushed to the disk, and only then renamed
# over it, after which the folder is flushed too, so that a power cut at any
# moment leaves either the old file or the new one.
set -uo pipefail
save_as=${1:?usage: save_survives_power_cut.sh QUORLAN_SAVE_AS}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo old >"$scratch/result.txt"

strace -f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 -o "$scratch/trace" \
    "$save_as" "$scratch/result.txt" "JO62" || { echo "FAIL the save failed"; exit 1; }
[[ "$(cat "$scratch/result.txt")" == JO62 ]] || { echo "FAIL the file was not saved"; exit 1; }
calls=$(grep -v -e '\.so' -e '/usr/' -e '/etc/' -e '/proc/' -e '/sys/' "$scratch/trace")
echo "$calls"

temp_fd=$(sed -n 's|.*openat(.*"'"$scratch"'/\.quorlan-[^"]*", [^)]*O_CREAT[^)]*) = \([0-9]*\)$|\1|p' <<<"$calls")
[[ -n "$temp_fd" ]] || { echo "FAIL no new file made beside the target"; exit 1; }
order=$(awk -v temp="$temp_fd" '
    /rename/ { print "rename"; renamed = 1; next }
    $0 ~ "fsync\\(" temp "\\)" && !renamed { print "flush-file"; next }
    /O_DIRECTORY/ && renamed { folder = 1; next }
    /fsync/ && renamed && folder { print "flush-folder" }' <<<"$calls" | tr '\n' ' ')
echo "order: $order"
[[ "$order" == "flush-file rename flush-folder " ]] || { echo "FAIL not flushed, renamed, flushed"; exit 1; }
echo "the new file reaches the disk before it replaces the old one, and the folder after"
