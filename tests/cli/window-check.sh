# Shared by the start-up tests: starts a program on the current display and
# checks that it shows the main window, 620x466, and prints nothing.
# Source this file; call check_window NAME PROGRAM [ARGS...]; read $failures.
# Set window_size to another size, or to nothing to leave the size unchecked.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for-window.sh"
failures=0
window_size=${window_size-620x466}
window_out=$(mktemp -d)
trap 'rm -rf "$window_out"' EXIT

check_window() {
    local name=$1 program=$2
    shift 2
    local pid window
    "$program" "$@" >"$window_out/stdout" 2>"$window_out/stderr" &
    pid=$!
    window=$(wait_for_window 20 '^Quorlan$' --pid "$pid")
    if [[ -z "$window" ]]; then
        echo "FAIL $name: no window titled Quorlan appeared"
        failures=$((failures + 1))
    elif ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: the program ended"
        failures=$((failures + 1))
    elif [[ -n "$window_size" ]]; then
        local size
        size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
        if [[ "$size" != "$window_size" ]]; then
            echo "FAIL $name: window is $size, not $window_size"
            failures=$((failures + 1))
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [[ -s "$window_out/stdout" || -s "$window_out/stderr" ]]; then
        echo "FAIL $name: the program printed something:"
        cat "$window_out/stdout" "$window_out/stderr"
        failures=$((failures + 1))
    fi
    echo "checked: $name"
}
