#!/usr/bin/env bash
# Configures the program as README's "Build it by hand" says, on a system
# where GoogleTest cannot be found (CMake is told it is not there): the
# configuration must succeed, and say that no tests are built; asked for
# the tests, it must say plainly what is missing.
set -uo pipefail
source=${1:?usage: build_by_hand.sh SOURCE_FOLDER}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

if ! cmake -S "$source" -B "$scratch/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE \
        >"$scratch/out" 2>&1; then
    echo "FAIL README's configuration failed without GoogleTest:"
    tail -n 20 "$scratch/out"
    failures=$((failures + 1))
elif [[ -f "$scratch/build/tests/CTestTestfile.cmake" ]]; then
    echo "FAIL the tests were configured without being asked for"
    failures=$((failures + 1))
fi

if cmake -S "$source" -B "$scratch/tests" -DQUORLAN_BUILD_TESTS=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE >"$scratch/out" 2>&1; then
    echo "FAIL the tests were configured without GoogleTest"
    failures=$((failures + 1))
elif ! grep -q "GTest" "$scratch/out"; then
    echo "FAIL asked for the tests without GoogleTest, the configuration did not say it is missing:"
    tail -n 20 "$scratch/out"
    failures=$((failures + 1))
fi

if ((failures)); then
    exit 1
fi
echo "configured as README says without GoogleTest"
