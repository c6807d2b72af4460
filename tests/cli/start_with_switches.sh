#!/usr/bin/env bash
# Starts the real program with command-line switches of the kind the toolkit
# would parse itself, on the current display, and checks that each start
# shows the same main window and prints nothing: no usage, no error.
set -uo pipefail
program=${1:?usage: start_with_switches.sh PROGRAM}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

check() {
    local name=$1; shift
    "$program" "$@" >"$out/stdout" 2>"$out/stderr" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quorlan$' 2>/dev/null | head -n 1)
    if [[ -z "$window" ]]; then
        echo "FAIL $name: no window titled Quorlan appeared"
        failures=$((failures + 1))
    elif ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: the program ended"
        failures=$((failures + 1))
    else
        local size
        size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
        if [[ "$size" != "620x466" ]]; then
            echo "FAIL $name: window is $size, not 620x466"
            failures=$((failures + 1))
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [[ -s "$out/stdout" || -s "$out/stderr" ]]; then
        echo "FAIL $name: the program printed something:"
        cat "$out/stdout" "$out/stderr"
        failures=$((failures + 1))
    fi
    echo "checked: $name"
}

check "no arguments"
check "--help" --help
check "-h" -h
check "--verbose" --verbose
check "unknown switch and a file" --no-such-switch /no/such/file.adi
check "-- and --help" -- --help

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "all starts showed the window and printed nothing"
