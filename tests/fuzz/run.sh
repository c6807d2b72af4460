#!/usr/bin/env bash
# Builds each fuzz target (the rules, reading text, reading logs) with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, and runs it
# from its corpus in
# tests/fuzz/corpus/TARGET (which the test suite also replays without the
# fuzzing engine).
#
#   tests/fuzz/run.sh [SECONDS]          fuzzes each target for SECONDS (600 by
#                                        default), then keeps in its corpus what
#                                        adds coverage
#   tests/fuzz/run.sh --check [SECONDS]  what the test command runs: each target
#                                        for SECONDS (60 by default) from the
#                                        committed corpus, which stays as it is;
#                                        any finding fails
set -euo pipefail
cd "$(dirname "$0")/../.."
check=0
if [[ "${1:-}" == --check ]]; then
    check=1
    shift
fi
seconds=${1:-$((check ? 60 : 600))}
command -v clang++ >/dev/null || { echo "needs clang (apt-get install clang libclang-rt-dev)"; exit 1; }

# Each target: its sources (whole plain rooms, so that a new file of theirs
# is fuzzed too), and the longest input worth trying.
plain="text/*.cpp extract/*.cpp"
# The map's room holds data the build embeds (its coastlines, the award
# squares): embedded here the same way.
mkdir -p build-fuzz/generated
cmake -DINPUT=data/map/land-50m.bin -DOUTPUT=build-fuzz/generated/LandData.cpp -DNAME=kLandData \
    -P cmake/EmbedFile.cmake
cmake -DINPUT=data/awards/ffma-grids.txt -DOUTPUT=build-fuzz/generated/AwardSquares.cpp \
    -DNAME=kAwardSquaresData -P cmake/EmbedFile.cmake
declare -A sources=(
    [extraction]="$plain tests/fuzz/ExtractionFuzzer.cpp"
    [text]="$plain tests/fuzz/TextFuzzer.cpp"
    [log]="$plain log/*.cpp live/*.cpp map/*.cpp build-fuzz/generated/*.cpp tests/fuzz/LogFuzzer.cpp"
    [wsjtx]="$plain log/*.cpp live/*.cpp map/*.cpp build-fuzz/generated/*.cpp tests/fuzz/WsjtxFuzzer.cpp"
)
declare -A longest=([extraction]=2048 [text]=24000 [log]=4096 [wsjtx]=8192)
# The words a target's formats are made of, where it has them.
declare -A dictionary=([log]=tests/fuzz/log.dict)

status=0
for target in $(printf '%s\n' "${!sources[@]}" | sort); do
    work=build-fuzz/$target
    rm -rf "$work/found" "$work/artifacts"
    mkdir -p "$work/found" "$work/artifacts"
    # shellcheck disable=SC2086
    # Coverage of the program's own code only: the standard library's loops
    # (filling a vector, say) would be counted edge by edge, slowly, and tell
    # the fuzzer nothing.
    clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -fsanitize-coverage-ignorelist=tests/fuzz/ignore-library.txt \
        -I. -Itests ${sources[$target]} tests/support/ReferenceRules.cpp -o "$work/fuzzer"
    echo "=== fuzzing $target for $seconds s"
    # New inputs go to found/ (first of the folders), crashes and slow
    # inputs to artifacts/: nothing is written into the committed corpus.
    words=()
    [[ -n "${dictionary[$target]:-}" ]] && words=(-dict="${dictionary[$target]}")
    # Its running report goes to a file: only a finding, and the last lines
    # before it, are worth showing.
    if ! "$work/fuzzer" -max_total_time="$seconds" -max_len="${longest[$target]}" -timeout=10 \
        "${words[@]}" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        "$work/found" "tests/fuzz/corpus/$target" >"$work/log" 2>&1; then
        tail -n 40 "$work/log"
        echo "FUZZING FOUND A FAULT in $target: $(ls "$work/artifacts") (its report: $work/log)"
        status=1
        continue
    fi
    grep -E '^(Done|stat::(new_units_added|peak_rss_mb))' "$work/log" | tr '\n' ' '
    echo
    if ((!check)); then
        # Keep only the inputs that add coverage.
        rm -rf "$work/merged"
        mkdir -p "$work/merged"
        "$work/fuzzer" -merge=1 -artifact_prefix="$work/artifacts/" "$work/merged" \
            "tests/fuzz/corpus/$target" "$work/found"
        rm -f "tests/fuzz/corpus/$target"/*
        cp "$work/merged"/* "tests/fuzz/corpus/$target/"
        echo "corpus of $target: $(ls "tests/fuzz/corpus/$target" | wc -l) inputs," \
            "$(du -sh "tests/fuzz/corpus/$target" | cut -f1)"
    fi
done
exit $status
