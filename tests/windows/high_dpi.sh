#!/usr/bin/env bash
# Runs the window's layout test under Wine at 96, 144 and 192 DPI (the
# prefix's LogPixels, as Windows' display scaling of 100, 150 and 200 %
# sets it), in a prefix of its own so that no other test sees the change.
# With PICTURES=folder, also leaves a picture of the window at each DPI.
set -uo pipefail
prefix=${1:?usage: high_dpi.sh WINE_PREFIX GUI_TESTS.exe}
tests=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
wine_run() { "$here/../../scripts/wine-run.sh" "$prefix" "$@"; }
failures=0

wine_run cmd /c exit 0 </dev/null >/dev/null 2>&1 || { echo "FAIL the Wine prefix could not be made"; exit 1; }
for dpi in 96 144 192; do
    echo "== $dpi DPI"
    wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        </dev/null >/dev/null 2>&1
    # The DPI is read as a program starts, after the server has it.
    WINEPREFIX=$prefix wineserver --wait
    output=$(QUORLAN_EXPECT_DPI=$dpi wine_run "$tests" --gtest_filter='Dpi*' </dev/null 2>&1)
    status=$?
    if ((status == 0)); then
        grep -E '^DPI|^\[  PASSED' <<<"$output"
    else
        # All of it: a crash or a failed start says nothing the test's own
        # lines would match.
        printf '%s\n' "$output"
        echo "FAIL at $dpi DPI: exit status $status"
        failures=$((failures + 1))
    fi
done
WINEPREFIX=$prefix wineserver --kill 2>/dev/null
((failures == 0)) || exit 1
echo "every control lies inside its window at 96, 144 and 192 DPI"
