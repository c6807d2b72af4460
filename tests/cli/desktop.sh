# Source this file at the top of a test of the real program on a desktop:
# it gives wait_for_window (scripts/wait-for-window.sh), a folder of the
# test's own in $work, fail MESSAGE (counted in $failures), and
# start_window_manager, which starts openbox on $DISPLAY. On exit it ends the
# program ($pid) and any other process in $pids, the window manager and a
# display server the test started ($server), and removes $work.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for-window.sh"
work=$(mktemp -d)
pid=
pids=()
wm=
server=
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    sleep 1
}
clean_up() {
    # shellcheck disable=SC2086 # each may be empty
    kill $pid "${pids[@]}" $wm 2>/dev/null
    [[ -z "$server" ]] || kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap clean_up EXIT
