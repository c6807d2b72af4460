#!/usr/bin/env bash
# Runs the tests of each build folder given, on the current display, and
# fails if any failed. Wine's server, if a build started it, is stopped at
# the end.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0
for build in "$@"; do
    echo "=== tests of $build"
    ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" || status=1
    if [[ -d "$build/wine" ]]; then
        WINEPREFIX="$PWD/$build/wine" wineserver --kill 2>/dev/null || true
    fi
done
exit $status
