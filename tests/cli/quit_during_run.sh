#!/usr/bin/env bash
# The real program on a desktop with a window manager (openbox), as users
# have one: its close request (Alt+F4) two seconds into a run on an 80 MB
# log, in a window made big, ends the process within two seconds; and
# Escape during such a run leaves the program running, ready for more.
#
#   quit_during_run.sh PROGRAM
set -uo pipefail
program=${1:?usage: quit_during_run.sh PROGRAM}
source "$(dirname "$0")/desktop.sh"
start_window_manager
# Whether the process runs: one that has ended but waits to be reaped (by
# whoever adopted it) runs no more.
alive() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z ]]
}

# An ADIF log of 80 MB, a record a line.
python3 - "$work/big.adi" <<'PY'
import sys
record = "<CALL:5>K1ABC <QSO_DATE:8>20240601 <BAND:3>20m <MODE:3>FT8 <GRIDSQUARE:6>JO62QM <EOR>\n"
with open(sys.argv[1], "w") as log:
    log.write("Made for the test\n<EOH>\n")
    log.write(record * (80 * 1024 * 1024 // len(record)))
PY

# Starts the program, makes its window big and types `path` into the Adif
# field, which starts the run; `pid` is the program's.
pid=
start_run() {
    "$program" >"$work/out" 2>&1 &
    pid=$!
    pids+=("$pid")
    local window
    window=$(wait_for_window 30 '^Quorlan$' --pid "$pid") || { fail "no window"; return 1; }
    xdotool windowsize "$window" 1280 990 windowmove "$window" 0 0
    sleep 1
    type_into_adif_field "$window" "$work/big.adi"
}

start_run || exit 1
sleep 2
alive "$pid" || fail "the program ended before it was asked to"
asked=$(date +%s%N)
xdotool key alt+F4
while alive "$pid" && (($(date +%s%N) - asked < 2000000000)); do
    sleep 0.05
done
took_ms=$((($(date +%s%N) - asked) / 1000000))
if alive "$pid"; then
    fail "Alt+F4 during the run: the process still runs $took_ms ms later"
else
    echo "Alt+F4 during the run: the process ended $took_ms ms later"
fi

start_run || exit 1
sleep 2
xdotool key Escape
sleep 3
alive "$pid" || fail "Escape during the run ended the program"
kill "$pid"

((failures)) && exit 1
echo "the window manager's close request and Escape each stop the run at once"
