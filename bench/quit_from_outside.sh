#!/usr/bin/env bash
# The real program under a window manager (openbox), as a user has it: the
# path of FILE typed into the Adif row's field, which runs it; once the
# program has been idle for three seconds, Alt+F4. Prints how long the
# process took to end after the key.
#
#   quit_from_outside.sh PROGRAM FILE
set -uo pipefail
program=${1:?usage: quit_from_outside.sh PROGRAM FILE}
file=${2:?}
source "$(dirname "$0")/../scripts/wait-for-window.sh"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
"$program" >/dev/null 2>&1 &
pid=$!
window=$(wait_for_window 30 '^Quorlan$' --pid "$pid") || { echo "no window"; exit 1; }
xdotool windowsize "$window" 1280 990 windowmove "$window" 0 0
sleep 1
type_into_adif_field "$window" "$file"
# Idle: no processor time used for three seconds in a row.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
last=-1
for ((idle = 0; idle < 3;)); do
    sleep 1
    now=$(cpu)
    [[ "$now" == "$last" ]] && idle=$((idle + 1)) || idle=0
    last=$now
done
alive() { [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" =~ ^[^Z]$ ]]; }
asked=$(date +%s%N)
xdotool key alt+F4
while alive; do
    sleep 0.01
done
echo "quit_ms=$((($(date +%s%N) - asked) / 1000000))"
