#!/usr/bin/env bash
# Traces the system calls of a save and checks their order: the new file is
# created beside the target, flushed to the disk, and only then renamed over
# it, after which the folder is flushed too, so that a power cut at any
# moment leaves either the old file or the new one. Saved through a link in
# another folder, the folder flushed is the one the file itself lies in; a
# file that is new goes the same way.
set -uo pipefail
save_as=${1:?usage: save_survives_power_cut.sh QUORLAN_SAVE_AS}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Saves to $1 and checks that the file $2 in the folder $3 got it in order.
check_save() {
    local saved=$1 file=$2 folder=$3
    echo "== saving to $saved"
    strace -f -qq -e trace=openat,fsync,fdatasync,rename,renameat,renameat2 -o "$scratch/trace" \
        "$save_as" "$saved" "JO62" || { echo "FAIL the save failed"; failures=$((failures + 1)); return; }
    [[ "$(cat "$file")" == JO62 ]] || { echo "FAIL the file was not saved"; failures=$((failures + 1)); return; }
    local calls
    calls=$(grep -v -e '\.so' -e '/usr/' -e '/etc/' -e '/proc/' -e '/sys/' "$scratch/trace")
    echo "$calls"
    local temp_fd
    temp_fd=$(sed -n 's|.*openat(.*"'"$folder"'/\.quorlan-[^"]*", [^)]*O_CREAT[^)]*) = \([0-9]*\)$|\1|p' <<<"$calls")
    [[ -n "$temp_fd" ]] || { echo "FAIL no new file made beside $file"; failures=$((failures + 1)); return; }
    local order
    order=$(awk -v temp="$temp_fd" -v folder="\"$folder\"" '
        /rename/ { print "rename"; renamed = 1; next }
        $0 ~ "fsync\\(" temp "\\)" && !renamed { print "flush-file"; next }
        /O_DIRECTORY/ && renamed {
            if (index($0, folder) > 0) { dir = $NF; next }
            print "opened another folder: " $0
        }
        /fsync/ && renamed && dir != "" && $0 ~ "fsync\\(" dir "\\)" { print "flush-folder" }' <<<"$calls" |
        tr '\n' ' ')
    echo "order: $order"
    [[ "$order" == "flush-file rename flush-folder " ]] ||
        { echo "FAIL not flushed, renamed, flushed"; failures=$((failures + 1)); }
}

echo old >"$scratch/result.txt"
check_save "$scratch/result.txt" "$scratch/result.txt" "$scratch"

mkdir "$scratch/logs" "$scratch/links"
echo old >"$scratch/logs/real.txt"
ln -s ../logs/real.txt "$scratch/links/result.txt"
check_save "$scratch/links/result.txt" "$scratch/logs/real.txt" "$scratch/logs"

# A file that is new: made aside, flushed and renamed into place as well,
# never written where it is to stay.
check_save "$scratch/new.txt" "$scratch/new.txt" "$scratch"

((failures == 0)) || exit 1
echo "the new file reaches the disk before it replaces the old one, and its folder after"
