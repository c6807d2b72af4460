#!/usr/bin/env bash
# The real program, under a window manager, where its settings cannot be
# kept or read: ~/.config/Quorlan.conf a folder, a file of random bytes, a
# file of 55 MB. Each time a log is read through the Adif field (which
# keeps its folder), the map opened and the program closed: no dialog all
# the while, the process ends with status 0 (it once crashed at every exit
# where the settings could not be written), and a file that was no
# settings file is replaced by one that is.
#
#   unkept_settings.sh PROGRAM
set -uo pipefail
program=${1:?usage: unkept_settings.sh PROGRAM}
source "$(dirname "$0")/desktop.sh"
start_window_manager
printf '<EOH>\n<CALL:4>K1AB <GRIDSQUARE:4>FN42 <EOR>\n' >"$work/june.adi"

# Runs the program with its settings in $work/$1/.config, as the case made
# them, and the checks every case shares.
run_case() {
    local name=$1 config=$work/$1/.config
    "$program" >"$work/out" 2>&1 &
    pid=$!
    local main map started=$SECONDS
    if ! main=$(wait_for_window 30 '^Quorlan$' --pid "$pid"); then
        fail "$name: no main window"
        return
    fi
    echo "$name: the window came up within $((SECONDS - started)) s"
    type_into_adif_field "$main" "$work/june.adi"
    sleep 2
    xdotool windowactivate "$main" 2>/dev/null
    xdotool key ctrl+m
    map=$(wait_for_window 20 '^Grid Map' --pid "$pid") || fail "$name: no map window"
    if wait_for_window 1 'Error|Warning' --all --pid "$pid" >/dev/null; then
        fail "$name: a dialog came up"
    fi
    xdotool windowactivate "$main" 2>/dev/null
    sleep 0.5
    xdotool key alt+F4
    local waited=0
    while kill -0 "$pid" 2>/dev/null && ((waited < 100)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$name: the program did not end when told to quit"
        kill -9 "$pid"
    fi
    wait "$pid"
    local status=$?
    pid=
    ((status == 0)) || fail "$name: the program ended with status $status"
    if grep -q . "$work/out"; then
        fail "$name: the program printed:"
        cat "$work/out"
    fi
}

mkdir -p "$work/folder/.config/Quorlan.conf"
HOME=$work/folder XDG_CONFIG_HOME='' run_case folder
[[ -d "$work/folder/.config/Quorlan.conf" ]] || fail "folder: the folder in the settings' place is gone"

mkdir -p "$work/noise/.config"
head -c 4096 /dev/urandom >"$work/noise/.config/Quorlan.conf"
HOME=$work/noise XDG_CONFIG_HOME='' run_case noise
grep -qs "^Adif=$work\$" "$work/noise/.config/Quorlan.conf" ||
    fail "noise: the random bytes were not replaced by the settings"

mkdir -p "$work/large/.config"
python3 -c '
import sys
with open(sys.argv[1], "w") as out:
    for n in range(1200000):
        out.write("[Group%d]\nKey=a value of a setting\n" % n)
' "$work/large/.config/Quorlan.conf"
HOME=$work/large XDG_CONFIG_HOME='' run_case large
grep -qs "^Adif=$work\$" "$work/large/.config/Quorlan.conf" ||
    fail "large: the 55 MB file was not replaced by the settings"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "settings that cannot be kept or read: no dialog, status 0 at the end, the file replaced"
