#!/usr/bin/env bash
# The real program at twice the scale (GDK_SCALE=2) on a screen of 1600 by
# 1000 pixels, on a display of its own under a window manager: the map
# window, with a log shown, needs no more room than the screen has (it once
# asked for 1598 by 1200, Save List and the contacts off the screen), and
# nothing but GTK's word on a scroll bar squeezed for a moment is printed.
#
#   large_scale.sh PROGRAM
set -uo pipefail
program=${1:?usage: large_scale.sh PROGRAM}
source "$(dirname "$0")/desktop.sh"
display=:$((RANDOM % 400 + 500))
Xvfb "$display" -screen 0 1600x1000x24 -noreset >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
sleep 1
start_window_manager

{
    printf 'Made for the test\n<EOH>\n'
    for field in FN EM DM CN JO KN; do
        for square in 10 21 32 43 54 65 76 87 98; do
            printf '<CALL:4>W1AW<BAND:2>2m<GRIDSQUARE:4>%s%s<MY_GRIDSQUARE:6>FN31PR<QSL_RCVD:1>Y<EOR>\n' \
                "$field" "$square"
        done
    done
} >"$work/log.adi"
HOME=$work GDK_SCALE=2 "$program" >"$work/out" 2>&1 &
pid=$!
main=$(wait_for_window 30 '^Quorlan$' --pid "$pid") || { fail "no main window"; exit 1; }
xdotool windowactivate "$main" 2>/dev/null
sleep 0.5
xdotool key ctrl+m
map=$(wait_for_window 20 '^Grid Map' --pid "$pid") || { fail "no map window"; exit 1; }
sleep 1
# The log opened through Open Log's dialog, by the keyboard.
xdotool windowactivate "$map" 2>/dev/null
sleep 0.5
xdotool key alt+l
if dialog=$(wait_for_window 20 '^Open a log of contacts$' --pid "$pid"); then
    sleep 1
    xdotool key ctrl+l
    sleep 0.5
    xdotool type --delay 5 "$work/log.adi"
    xdotool key Return
    wait_for_window 20 'Grid Map — log.adi' --pid "$pid" >/dev/null || fail "the log was not shown"
else
    fail "Open Log showed no dialog"
fi
sleep 1
read -r least_w least_h < <(xprop -id "$map" WM_NORMAL_HINTS |
    sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
echo "the map window's least size at GDK_SCALE=2: ${least_w}x$least_h on a screen of 1600x1000"
if [[ -z "${least_w:-}" ]] || ((least_w > 1600 || least_h > 1000)); then
    fail "the map window needs more than the screen: ${least_w:-?}x${least_h:-?}"
fi
eval "$(xdotool getwindowgeometry --shell "$map")"
((WIDTH <= 1600 && HEIGHT <= 1000)) || fail "the map window is ${WIDTH}x$HEIGHT, larger than the screen"
kill "$pid"
wait "$pid" 2>/dev/null
pid=
# GTK may complain of a table's scroll bar as the window grows to the
# least width of a log's lists at this scale: told, not failed.
if grep -v -e '^$' -e "gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkScrollbar" \
    "$work/out" | grep -q .; then
    fail "the program printed:"
    head -30 "$work/out"
fi
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "at twice the scale the map window fits a screen of 1600 by 1000"
