#!/usr/bin/env bash
# Builds the benchmark and prints its figures: the free scan beside a pass
# that only reads every byte, and whole runs of the rows in the real window
# (on a virtual display) beside floor runs that put the same final texts into
# equally configured controls with one call each.
#
#   bench/run.sh [quick|full]   quick: a 10 MB ADIF log (about a minute);
#                               full: also 100 MB, a 5 MB log on one line,
#                               20 MB of noise and 50 MB of short lines
#                               (about an hour)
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
# so that each has its own peak memory, alternated; the best of each is kept,
# as the machine may be busy with other work.
measure() { # NAME ROW FILE
    local name=$1 row=$2 file=$3 best_run= best_floor= run floor
    for ((round = 0; round < ROUNDS; round++)); do
        run=$(display "$bench" window "$row" "$file")
        floor=$(display "$bench" floor "$row" "$file")
        if [[ -z "$best_run" ]] || awk -v a="$(field busy_ms "$run")" -v b="$(field busy_ms "$best_run")" 'BEGIN { exit !(a < b) }'; then best_run=$run; fi
        if [[ -z "$best_floor" ]] || awk -v a="$(field busy_ms "$floor")" -v b="$(field busy_ms "$best_floor")" 'BEGIN { exit !(a < b) }'; then best_floor=$floor; fi
    done
    local bytes
    bytes=$(stat -c %s "$file")
    printf "| %s | %s | %.0f / %.0f | **%s** | %.0f / %.0f | %.0f / %.0f | **%s** | %s |\n" \
        "$name" "$row" \
        "$(field busy_ms "$best_run")" "$(field busy_ms "$best_floor")" \
        "$(ratio "$(field busy_ms "$best_run")" "$(field busy_ms "$best_floor")")" \
        "$(field idle_ms "$best_run")" "$(field idle_ms "$best_floor")" \
        "$(awk -v k="$(field peak_kb "$best_run")" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$(field peak_kb "$best_floor")" 'BEGIN { print k / 1024 }')" \
        "$(ratio "$(field peak_kb "$best_run")" "$(field peak_kb "$best_floor")")" \
        "$(ratio "$(field peak_kb "$best_run")" "$((bytes / 1024))")"
}

ROUNDS=${ROUNDS:-3}
case "${1:-quick}" in
    quick) cases=("adif 10") ;;
    full) cases=("adif 10" "adif 100" "adif-one-line 5" "random 20" "short-lines 50") ;;
    *) echo "usage: bench/run.sh [quick|full]"; exit 2 ;;
esac

for c in "${cases[@]}"; do
    read -r kind mb <<<"$c"
    "$bench" generate "$kind" "$mb" "$work/$kind-$mb"
done
echo "== Free scan alone, ADIF log of 10 MB"
"$bench" scan "$work/adif-10" 4
echo
echo "== Whole runs in the real window beside their floors (best of $ROUNDS)"
echo "busy: the handler's run and the first paint after it, while the window answers nothing;"
echo "idle: the toolkit's layout of the lines out of sight afterwards, while it answers input."
echo
echo "| input | row | busy ms, run / floor | ratio | idle ms, run / floor | peak MB, run / floor | ratio | peak / file size |"
echo "|---|---|---|---|---|---|---|---|"
for c in "${cases[@]}"; do
    read -r kind mb <<<"$c"
    measure "$kind $mb MB" adif "$work/$kind-$mb"
    measure "$kind $mb MB" fixed "$work/$kind-$mb"
done
