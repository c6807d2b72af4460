#!/usr/bin/env bash
# Runs the tests of each build folder given, on the current display, and
# fails if any failed.
#
# A Windows build's tests run under Wine in the build's own prefix. Its
# server is started first and kept until the end: left alone it quits three
# seconds after its last program, and a test starting just then is cut off
# ("recvmsg: Connection reset by peer"). Wine's own background programs are
# started with it, away from the tests' output: started by a test, they
# would hold its output open for as long as the server lives. So is its
# desktop, held open by a program of the tests' own (HoldDesktop.cpp).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
status=0
for build in "$@"; do
    echo "=== tests of $build"
    prefix=
    if [[ -f "$build/quorlan.exe" ]]; then
        prefix="$PWD/$build/wine"
        # Made if it is new; then its server, once the first one has quit.
        scripts/wine-run.sh "$prefix" cmd /c exit 0 </dev/null >/dev/null 2>&1 || status=1
        WINEPREFIX="$prefix" wineserver --wait
        WINEPREFIX="$prefix" wineserver --persistent </dev/null >/dev/null 2>&1
        ready="$PWD/$build/wine-desktop-ready"
        rm -f "$ready"
        scripts/wine-run.sh "$prefix" "$build/tests/windows/quorlan_hold_desktop.exe" "Z:$ready" \
            </dev/null >/dev/null 2>&1 &
        for ((tries = 0; tries < 600; tries++)); do
            [[ -f "$ready" ]] && break
            sleep 0.1
        done
        [[ -f "$ready" ]] || { echo "Wine's desktop did not start"; status=1; }
    fi
    # What a run before left would be read as this run's failures.
    rm -f "$build/Testing/Temporary/LastTestsFailed.log"
    ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" || status=1
    if [[ -n "$prefix" ]]; then
        WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
    fi
done
exit $status
