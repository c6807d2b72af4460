#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DQUORLAN_BUILD_TESTS=OFF -DQUORLAN_BUILD_BENCH=OFF
cmake --build build --target quorlan -j"$(nproc)"
exec build/quorlan "$@"
