#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test; the window
# tests run on a virtual display, so no screen is needed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
cmake -S . -B build-test -DQUORLAN_BUILD_TESTS=ON -DQUORLAN_BUILD_BENCH=ON
cmake --build build-test -j"$(nproc)"
# No accessibility bus on a virtual display: keep GTK from looking for one.
export NO_AT_BRIDGE=1
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build-test --output-on-failure --timeout 600 -j"$(nproc)"
