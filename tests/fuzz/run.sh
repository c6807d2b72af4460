#!/usr/bin/env bash
# Builds the fuzz target with clang's libFuzzer and runs it, then merges what
# it found into the small corpus kept in the repository (which the test suite
# replays).
#
#   tests/fuzz/run.sh [SECONDS]     default: 600
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang++ >/dev/null || { echo "needs clang (apt-get install clang)"; exit 1; }
mkdir -p build-fuzz/found build-fuzz/artifacts
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I. -Itests extract/Locator.cpp extract/LineModel.cpp extract/Scan.cpp \
    tests/support/ReferenceRules.cpp tests/fuzz/ExtractionFuzzer.cpp \
    -o build-fuzz/extraction_fuzzer
# Crashes, timeouts and slow inputs go to build-fuzz/artifacts, not into
# the current folder.
build-fuzz/extraction_fuzzer -max_total_time="${1:-600}" -max_len=2048 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/ build-fuzz/found tests/fuzz/corpus
# Keep only the inputs that add coverage.
mkdir -p build-fuzz/merged
build-fuzz/extraction_fuzzer -merge=1 -artifact_prefix=build-fuzz/artifacts/ build-fuzz/merged \
    tests/fuzz/corpus build-fuzz/found
rm -f tests/fuzz/corpus/*
cp build-fuzz/merged/* tests/fuzz/corpus/
echo "corpus: $(ls tests/fuzz/corpus | wc -l) inputs, $(du -sh tests/fuzz/corpus | cut -f1)"
