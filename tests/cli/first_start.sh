#!/usr/bin/env bash
# The real program's first start on a desktop with a window manager
# (openbox), in a new account's home, without ~/.config: a log read
# through the Adif field brings up no dialog and its folder is remembered,
# both windows made as small as the window manager lets them stay whole,
# and nothing printed on the terminal all the while (no GTK-CRITICAL, no
# negative sizes, no pixman "BUG").
#
#   first_start.sh PROGRAM
set -uo pipefail
program=${1:?usage: first_start.sh PROGRAM}
source "$(dirname "$0")/desktop.sh"
start_window_manager

mkdir "$work/home"
printf '<EOH>\n<CALL:4>K1AB <GRIDSQUARE:4>FN42 <EOR>\n' >"$work/june.adi"
HOME=$work/home XDG_CONFIG_HOME='' "$program" >"$work/out" 2>&1 &
pid=$!
main=$(wait_for_window 30 '^Quorlan$' --pid "$pid") || fail "no main window"

# The path typed into the Adif field reads the log.
if [[ -n "$main" ]]; then
    type_into_adif_field "$main" "$work/june.adi"
    sleep 2
    if wait_for_window 1 'Error|Warning' --all --pid "$pid" >/dev/null; then
        fail "a dialog came up as the log was read"
        xdotool key Return
    fi
    grep -qs "^Adif=$work\$" "$work/home/.config/Quorlan.conf" ||
        fail "the folder of the log was not kept in ~/.config/Quorlan.conf"

    # As small as it goes: the window manager keeps the window's minimum.
    xdotool windowsize "$main" 60 40
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    ((WIDTH > 300 && HEIGHT > 200)) || fail "the main window shrank to ${WIDTH}x$HEIGHT"

    # The map, opened from the keyboard, and made as small.
    xdotool windowactivate "$main" 2>/dev/null
    xdotool key ctrl+m
    if map=$(wait_for_window 20 '^Grid Map$' --pid "$pid"); then
        sleep 1
        xdotool windowsize "$map" 60 40
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$map")"
        ((WIDTH > 400 && HEIGHT > 300)) || fail "the map window shrank to ${WIDTH}x$HEIGHT"
    else
        fail "no map window"
    fi
fi

kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
if [[ -s "$work/out" ]]; then
    fail "the program printed:"
    cat "$work/out"
fi
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "a first start under a window manager: no dialog, settings kept, nothing printed"
