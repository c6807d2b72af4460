#!/usr/bin/env bash
# Alt+F4 in the main window of the Windows program, with the map open, ends
# the program at once, as a user types it on the real window: the map
# window, left on the screen, once took the release of Alt and opened its
# system menu, and the program waited there until the next key.
set -uo pipefail
prefix=${1:?usage: quit_with_map_open.sh WINE_PREFIX PROGRAM.exe}
program=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wait-for-window.sh"
work=$(mktemp -d)
pid=
end() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap end EXIT
fail() {
    echo "FAIL $*"
    exit 1
}

"$here/../../scripts/wine-run.sh" "$prefix" "$program" >"$work/out" 2>&1 &
pid=$!
main=$(wait_for_window 60 '^Quorlan$') || fail "no main window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 80)) click 1
sleep 0.5
xdotool key ctrl+m
map=$(wait_for_window 30 '^Grid Map') || fail "Ctrl+M showed no map"
sleep 1
# The map beside the main window, which is clicked as the user comes back
# to it.
xdotool windowmove "$map" $((X + WIDTH + 20)) "$Y"
sleep 0.5
xdotool mousemove $((X + WIDTH / 2)) $((Y + 80)) click 1
sleep 0.5
xdotool key alt+F4
for ((tenths = 0; tenths < 100; tenths++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    windows=$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' ',')
    fail "the program was still running 10 s after Alt+F4 (windows: $windows)"
fi
wait "$pid"
status=$?
pid=
((status == 0)) || fail "the program ended with status $status"
echo "Alt+F4 with the map open ended the program after $((tenths * 100)) ms at most"
