#!/usr/bin/env bash
# Starts the Windows program under Wine and asks its main window, and the
# map window it opens with Ctrl+M, what a screen reader asks them through
# MSAA, from a process of its own (quorlan_msaa_names.exe): every control a
# user works with has a name, no two the same, and the names are those the
# Linux build gives through AT-SPI.
set -uo pipefail
prefix=${1:?usage: msaa_names.sh WINE_PREFIX PROGRAM.exe PROBE.exe}
program=${2:?}
probe=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
wine_run() { "$here/../../scripts/wine-run.sh" "$prefix" "$@"; }
source "$here/../../scripts/wait-for-window.sh"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# What a user works with: all but the labels (Static), which are read as
# the names of what they label, and a table's native header, which is read
# by its columns' titles. (Wine gives most roles as "client": the window
# class tells them apart.)
controls() { grep -Ev $'\t(Static|SysHeader32)$' <<<"$1"; }

# Checks the controls' names: each of the expected ones once, none empty,
# none twice.
check() { # WHERE LISTING EXPECTED_NAMES...
    local where=$1 listing=$2
    shift 2
    local named
    named=$(controls "$listing")
    echo "$where:"
    sed 's/^/  /' <<<"$named"
    while IFS=$'\t' read -r role name _; do
        [[ -z "$name" ]] && fail "$where: a $role has no name"
    done <<<"$named"
    local twice
    twice=$(cut -f2 <<<"$named" | grep -v '^$' | sort | uniq -d)
    [[ -z "$twice" ]] || fail "$where: named more than once: $twice"
    local expected
    for expected in "$@"; do
        [[ $(cut -f2 <<<"$named" | grep -cxF -- "$expected") == 1 ]] ||
            fail "$where: no control named \"$expected\""
    done
}

wine_run "$program" </dev/null >/dev/null 2>&1 &
running=$!
main=$(wine_run "$probe" Quorlan 2>/dev/null | tr -d '\r')
[[ -n "$main" ]] || fail "the main window did not answer"
check "the main window" "$main" "Result" "Source" "Fixed file" "Browse for the Fixed file" \
    "Fixed locator length" "Start column" "Browse for the file to save to" "Adif file" \
    "Browse for the Adif file" "Adif locator length"

window=$(wait_for_window 10 '^Quorlan$')
if [[ -n "$window" ]]; then
    xdotool mousemove --window "$window" 40 60
    xdotool key --window "$window" ctrl+m
    map=$(wine_run "$probe" "Grid Map" 2>/dev/null | tr -d '\r')
    [[ -n "$map" ]] || fail "Ctrl+M opened no map window that answered"
    check "the map window" "$map" "Grid map" "Worked squares" "Worked fields" \
        "Order of the worked squares"
else
    fail "no window titled Quorlan on the display"
fi

# Closed as the user does, and waited for: nothing is left running for the
# tests that come after (the test command keeps Wine's server alive).
[[ -n "$window" ]] && xdotool key --window "$window" alt+F4
for ((tries = 0; tries < 100; tries++)); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.1
done
kill "$running" 2>/dev/null
wait "$running" 2>/dev/null
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "every control answers a name of its own, as on Linux"
