#!/usr/bin/env bash
# Sets up what is missing, checks the formatting, builds everything with
# warnings as errors and runs every test: those of the Linux build, again
# under the sanitizers, and those of the Windows build under Wine; clang-tidy
# on the plain rooms; then each fuzz target for a minute. The window tests
# run on a virtual display, so no screen is needed.
#
# The first run on a machine also builds the toolkit for Windows (see
# scripts/build-wx-windows.sh), which takes a while; later runs reuse it.
# QUORLAN_SKIP_WINDOWS=1 leaves the Windows build out.
set -euo pipefail
cd "$(dirname "$0")"
skip_windows=${QUORLAN_SKIP_WINDOWS:-0}
if [[ "$skip_windows" == 1 ]]; then
    scripts/install-deps.sh test
else
    scripts/install-deps.sh test windows
fi

# Each step that fails is named again at the end, with the output of each
# failed test: a long run is often kept only by its last lines.
failed=()
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
check() { # NAME COMMAND...
    local name=$1
    shift
    if ! "$@" 2>&1 | tee "$logs/step.log"; then
        failed+=("$name")
        # Its last lines, shown again at the end.
        mv "$logs/step.log" "$logs/failed-${#failed[@]}.log"
    fi
}
check "the formatting (scripts/check-format.sh)" scripts/check-format.sh

cmake -S . -B build-test -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON -DQUORLAN_BUILD_BENCH=ON
cmake --build build-test -j"$(nproc)"
# What ./run.sh installs must bring everything that build took its files from.
check "what ./run.sh installs (scripts/check-build-deps.sh)" scripts/check-build-deps.sh build-test
check "clang-tidy (scripts/tidy.sh)" scripts/tidy.sh build-test
# The unit and window tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a bad memory access, undefined behaviour or a
# leak of the program's own fails the test that caused it.
cmake -S . -B build-sanitizers -DQUORLAN_SANITIZE=ON -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON \
    -DQUORLAN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-sanitizers -j"$(nproc)"
builds=(build-test build-sanitizers)

if [[ "$skip_windows" != 1 ]]; then
    wx=$(scripts/build-wx-windows.sh | tail -n 1)
    cmake -S . -B build-win-test --toolchain cmake/mingw-w64-x86_64.cmake \
        -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" \
        -DQUORLAN_LINUX_BUILD_DIR="$PWD/build-test" \
        -DQUORLAN_WERROR=ON -DQUORLAN_BUILD_TESTS=ON -DQUORLAN_BUILD_BENCH=ON
    cmake --build build-win-test --target all installer zip -j"$(nproc)"
    builds+=(build-win-test)
fi

# No accessibility bus on a virtual display: keep GTK from looking for one.
export NO_AT_BRIDGE=1
# Nor a session bus for GTK's settings store: they stay in memory.
export GSETTINGS_BACKEND=memory
# The display is kept when its last client leaves (-noreset): a server that
# resets then drops a client connecting at that moment. Its own log is kept
# beside the results.
xvfb_log=$PWD/build-test/xvfb.log
test_output=$PWD/build-test/test-output.log
if ! xvfb-run -a -e "$xvfb_log" -s "-screen 0 1280x1024x24 -noreset" \
    scripts/run-tests.sh "${builds[@]}" 2>&1 | tee "$test_output"; then
    # Their failures are picked out of their output below.
    failed+=("the tests (all their output: $test_output)")
fi

# Each fuzz target for a minute from its corpus: a finding fails the run.
check "fuzzing (tests/fuzz/run.sh)" tests/fuzz/run.sh --check 60

if ((${#failed[@]} == 0)); then
    echo "=== all passed"
    exit 0
fi
echo "=== FAILED:"
printf '  %s\n' "${failed[@]}"
for ((i = 1; i <= ${#failed[@]}; i++)); do
    if [[ -s "$logs/failed-$i.log" ]]; then
        echo "=== the end of ${failed[i - 1]}:"
        tail -n 20 "$logs/failed-$i.log"
    fi
done
for build in "${builds[@]}"; do
    list=$build/Testing/Temporary/LastTestsFailed.log
    if [[ -s "$list" ]]; then
        echo "=== tests of $build that failed:"
        sed 's/^/  /' "$list"
    fi
done
scripts/failed-tests.sh "$test_output" 30 3
if [[ -s "$xvfb_log" ]]; then
    echo "=== the virtual display's log ($xvfb_log)"
    tail -n 20 "$xvfb_log"
fi
exit 1
