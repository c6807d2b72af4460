#!/usr/bin/env bash
# The map window beside the real WSJT-X (Debian's), on a desktop with a
# window manager: WSJT-X decodes a recording of four stations in one period
# (made with its own ft8sim), and the map's heard table lists them within
# moments, each judged by the log shown (FN42 confirmed on 20m, EM12 worked,
# FN20 new, RR73 no square); the map asks WSJT-X to answer K1ABC and WSJT-X
# takes it as its DX call; the contact logged in WSJT-X counts once within
# 2 s; a record another program appends to the log shown counts within 2 s;
# a flood of random datagrams on the port changes nothing and the window
# keeps answering.
#
#   wsjtx_peer.sh LISTEN_PROBE
set -uo pipefail
probe=${1:?usage: wsjtx_peer.sh LISTEN_PROBE}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../cli/desktop.sh"
for tool in wsjtx ft8sim; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool is not installed (the test command installs it)"; exit 1; }
done
start_window_manager

# What the map window shows, and waiting until it shows something.
dump=$work/dump
shows() { grep -q -- "$1" "$dump" 2>/dev/null; }
wait_until_shown() {
    local what=$1 seconds=$2 deadline
    deadline=$(($(date +%s%N) + seconds * 1000000000))
    while ! shows "$what"; do
        (($(date +%s%N) < deadline)) || return 1
        sleep 0.05
    done
}
elapsed_ms() { echo $((($(date +%s%N) - $1) / 1000000)); }
# Whether what the map shows says WHAT within 2 s from now: THING is what
# was just done, for the messages.
counts_within_2s() {
    local what=$1 thing=$2 since took
    since=$(date +%s%N)
    if wait_until_shown "$what" 5; then
        took=$(elapsed_ms "$since")
        echo "$thing counted $took ms after"
        ((took <= 2000)) || fail "$thing counted only after $took ms"
    else
        fail "$thing is not counted: $(grep contacts "$dump")"
    fi
}

port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
home=$work/home
mkdir -p "$home/.config"
cat >"$home/.config/WSJT-X.ini" <<EOF
[Configuration]
MyCall=W1AW
MyGrid=FN31PR
UDPServer=127.0.0.1
UDPServerPort=$port
AcceptUDPRequests=true
EOF

# The log shown: on 20m, FN42 confirmed by LoTW, EM12 worked.
cat >"$work/shown.adi" <<'EOF'
Made for the test
<EOH>
<CALL:4>K1XX<QSO_DATE:8>20240601<TIME_ON:4>1400<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>FN42<LOTW_QSL_RCVD:1>Y<EOR>
<CALL:4>K5YY<QSO_DATE:8>20240601<TIME_ON:4>1410<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>EM12<EOR>
EOF

# Four stations at 400 to 1,200 Hz (where WSJT-X's narrow waterfall looks)
# in the period of 12:00:30.
mkdir -p "$work/rec"
n=0
for station in "CQ K1ABC FN42:400" "W1AW K2DEF EM12:700" "CQ DX W3GHI FN20:1000" "K1ABC W4JKL RR73:1200"; do
    n=$((n + 1))
    mkdir -p "$work/rec/$n"
    (cd "$work/rec/$n" && ft8sim "${station%:*}" "${station##*:}" 0 0 0 1 0 >/dev/null) || fail "ft8sim"
done
recording=$work/rec/260103_120030.wav
python3 "$here/mix_recordings.py" "$recording" "$work"/rec/*/000000_000001.wav || fail "no recording"

# The map, listening where WSJT-X sends.
"$probe" "$work/shown.adi" "127.0.0.1:$port" "$dump" >"$work/probe.out" 2>&1 &
pid=$!
wait_until_shown '^listening 1' 60 || { fail "the map window does not listen"; cat "$dump" "$work/probe.out"; exit 1; }
shows '^contacts 2$' || fail "the log shown is not counted: $(grep contacts "$dump")"

HOME=$home wsjtx >"$work/wsjtx.out" 2>&1 &
pids+=($!)
main=$(wait_for_window 90 '^WSJT-X +v2') || { fail "no WSJT-X window"; cat "$work/wsjtx.out"; exit 1; }
sleep 3
# Its splash closes once something else is clicked.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 5)) $((Y + 120)) click 1
sleep 1
# Presses KEYS in WSJT-X's main window, and gives the keyboard to the dialog
# titled TITLE that they open.
open_dialog() {
    local keys=$1 title=$2 dialog
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key --clearmodifiers "$keys"
    dialog=$(wait_for_window 20 "$title") || return 1
    sleep 0.5
    xdotool windowactivate --sync "$dialog" 2>/dev/null
}
# File > Open (Ctrl+O), the recording's path typed, Enter: it decodes it.
open_dialog ctrl+o '^Open File' || fail "WSJT-X's Open File dialog did not open"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$recording"
xdotool key Return
asked=$(date +%s%N)
if wait_until_shown '^row W4JKL' 60; then
    echo "the four stations were listed $(elapsed_ms "$asked") ms after the recording was opened"
else
    fail "the stations decoded are not listed"
fi
sleep 0.5
for row in 'row K1ABC FN42 20m FT8 .* confirmed$' 'row K2DEF EM12 20m FT8 .* worked$' \
           'row W3GHI FN20 20m FT8 .* new$' 'row W4JKL  20m FT8 '; do
    shows "$row" || fail "no heard row like: $row"
done
shows '^status New on 20m: FN20, W3GHI$' || fail "the new square was not said: $(grep status "$dump")"

# The map asks WSJT-X to answer K1ABC: its DX Call is K1ABC then (nothing
# else puts it there).
echo "answer K1ABC" >>"$dump.do"
sleep 2
# Log QSO (Alt+Q), and OK in its dialog.
open_dialog alt+q 'Log QSO' || fail "WSJT-X did not offer to log a QSO (its DX call was not set)"
xdotool key Return
counts_within_2s '^contacts 3$' "the contact logged in WSJT-X"
grep -q '<call:5>K1ABC' "$home/.local/share/WSJT-X/wsjtx_log.adi" || fail "WSJT-X logged no K1ABC"
sleep 2
shows '^contacts 3$' || fail "QSO Logged and Logged ADIF counted twice: $(grep contacts "$dump")"

# Another program appends a record to the log shown.
printf '%s\n' '<CALL:5>W3GHI<QSO_DATE:8>20270103<TIME_ON:4>0420<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>FN20<EOR>' >>"$work/shown.adi"
counts_within_2s '^contacts 4$' "the record appended"

# A flood of random datagrams on the port: nothing changes, and the window
# goes on writing what it shows.
rows_before=$(grep '^row' "$dump" | sort)
python3 - "$port" <<'PY'
import os, random, socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
random.seed(5)
for n in range(10000):
    size = random.randrange(0, 1500)
    head = b"\xad\xbc\xcb\xda\x00\x00\x00\x02" if n % 2 else b""
    s.sendto(head + os.urandom(size), ("127.0.0.1", int(sys.argv[1])))
PY
sleep 2
notmessages=$(awk '/^notmessages/ { print $2 }' "$dump")
# (The system drops what its buffer has no room for: a flood is a flood.)
echo "$notmessages datagrams of the flood reached the map and were passed over"
((notmessages >= 1000)) || fail "the flood was not counted: $notmessages datagrams"
[[ "$(grep '^row' "$dump" | sort)" == "$rows_before" ]] || fail "the flood changed the heard rows"
before=$(stat -c %Y%N "$dump" 2>/dev/null || date +%s%N)
sleep 1
[[ "$(stat -c %Y%N "$dump" 2>/dev/null)" != "$before" ]] || fail "the window stopped answering after the flood"
kill -0 "$pid" 2>/dev/null || fail "the map window's program ended"

if ((failures)); then
    echo "--- what the map window showed"
    cat "$dump"
    echo "--- WSJT-X said"
    tail -n 20 "$work/wsjtx.out"
fi
exit $((failures > 0))
