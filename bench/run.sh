#!/usr/bin/env bash
# Builds the benchmark and prints its figures: the free scan beside a pass
# that only reads every byte, and whole runs of the rows in the real window
# (on a virtual display) beside floor runs that put the same final texts into
# equally configured controls with one call each.
#
#   bench/run.sh [MEGABYTES...]     default: 10
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUORLAN_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target quorlan_bench -j"$(nproc)" >/dev/null
bench=build-bench/bench/quorlan_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NO_AT_BRIDGE=1
display() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<"$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One row of the table: the real run and its floor, each in its own process
# so that each has its own peak memory, alternated three times; the best of
# each is kept, as the machine may be busy with other work.
measure() { # NAME ROW FILE
    local name=$1 row=$2 file=$3 best_run= best_floor= run floor
    for _ in 1 2 3; do
        run=$(display "$bench" window "$row" "$file")
        floor=$(display "$bench" floor "$row" "$file")
        if [[ -z "$best_run" ]] || awk -v a="$(field total_ms "$run")" -v b="$(field total_ms "$best_run")" 'BEGIN { exit !(a < b) }'; then best_run=$run; fi
        if [[ -z "$best_floor" ]] || awk -v a="$(field total_ms "$floor")" -v b="$(field total_ms "$best_floor")" 'BEGIN { exit !(a < b) }'; then best_floor=$floor; fi
    done
    local bytes
    bytes=$(stat -c %s "$file")
    printf "| %s | %s | %.0f / %.0f | %s | %.0f / %.0f | %s | %.0f / %.0f | %s | %s |\n" \
        "$name" "$row" \
        "$(field run_ms "$best_run")" "$(field run_ms "$best_floor")" \
        "$(ratio "$(field run_ms "$best_run")" "$(field run_ms "$best_floor")")" \
        "$(field total_ms "$best_run")" "$(field total_ms "$best_floor")" \
        "$(ratio "$(field total_ms "$best_run")" "$(field total_ms "$best_floor")")" \
        "$(awk -v k="$(field peak_kb "$best_run")" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$(field peak_kb "$best_floor")" 'BEGIN { print k / 1024 }')" \
        "$(ratio "$(field peak_kb "$best_run")" "$(field peak_kb "$best_floor")")" \
        "$(ratio "$(field peak_kb "$best_run")" "$((bytes / 1024))")"
}

sizes=("${@:-10}")
for mb in "${sizes[@]}"; do
    "$bench" generate adif "$mb" "$work/adif-$mb.adi"
    echo "== Free scan alone, ADIF log of $mb MB"
    "$bench" scan "$work/adif-$mb.adi" 4
done
echo
echo "== Whole runs in the real window beside their floors (best of 3; times in ms, memory in MB)"
echo "| input | row | run / floor | ratio | run+paint / floor | ratio | peak run / floor | ratio | peak / file size |"
echo "|---|---|---|---|---|---|---|---|---|"
for mb in "${sizes[@]}"; do
    measure "ADIF $mb MB" adif "$work/adif-$mb.adi"
    measure "ADIF $mb MB" fixed "$work/adif-$mb.adi"
done
