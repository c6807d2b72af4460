#!/usr/bin/env bash
# Builds the benchmark and prints its figures: the free scan beside a pass
# that only reads every byte, and whole runs of the rows in the real window
# (on a virtual display) beside floor runs that put the same final texts into
# equally configured controls with one call each.
#
#   bench/run.sh [quick|full|map-log|hostile|joined|listen]
#                               quick: a 10 MB ADIF log (a few minutes);
#                               full: also 100 MB, a 5 MB log on one line,
#                               20 MB of noise and 50 MB of short lines
#                               (some hours); map-log: only the table of a
#                               100 MB log of contacts read into the map;
#                               hostile: logs that once held the reader
#                               far longer than their size; joined: five
#                               logs added one after another; listen: the
#                               map listening to WSJT-X, a decode's way to
#                               its row and a minute of 1,000 decodes a
#                               second
#
# The Windows build runs under Wine beside the Linux one, with its own table
# and its ratios to the Linux figures. Wine is not Windows: its edit control
# is much slower than Windows' own, so these figures only show how the
# program's own work compares with its floor on that control.
# QUORLAN_SKIP_WINDOWS=1 leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
skip_windows=${QUORLAN_SKIP_WINDOWS:-0}
scripts/install-deps.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUORLAN_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target quorlan_bench -j"$(nproc)" >/dev/null
bench=build-bench/bench/quorlan_bench
if [[ "$skip_windows" != 1 ]]; then
    scripts/install-deps.sh windows
    wx=$(scripts/build-wx-windows.sh | tail -n 1)
    cmake -S . -B build-win-bench --toolchain cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" \
        -DQUORLAN_BUILD_TESTS=OFF >/dev/null
    cmake --build build-win-bench --target quorlan_bench -j"$(nproc)" >/dev/null
fi
work=$(mktemp -d)
clean_up() {
    rm -rf "$work"
    if [[ -d build-win-bench/wine ]]; then
        WINEPREFIX=$PWD/build-win-bench/wine wineserver --kill 2>/dev/null || true
    fi
}
trap clean_up EXIT
export NO_AT_BRIDGE=1
# Nor a session bus for GTK's settings store: they stay in memory.
export GSETTINGS_BACKEND=memory
# A run that waits on something it should not is stopped, not waited for.
display() { timeout 900 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"; }
# One run of the benchmark of a build, on the virtual display: the Windows
# build under Wine, which sees the Linux files on drive Z:.
run_bench() { # BUILD ARGS...
    local build=$1 args=() arg
    shift
    if [[ "$build" == linux ]]; then
        display "$bench" "$@"
        return
    fi
    for arg in "$@"; do [[ "$arg" == /* ]] && args+=("Z:$arg") || args+=("$arg"); done
    # Wine's server goes with the display, so that nothing is left to
    # complain when the display ends.
    display bash -c 'scripts/wine-run.sh "$0" build-win-bench/bench/quorlan_bench.exe "$@";
                     status=$?; WINEPREFIX=$0 wineserver --kill; exit $status' \
        "$PWD/build-win-bench/wine" "${args[@]}"
}
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<"$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One row of the table: the real run and its floor, each in its own process
# so that each has its own peak memory, alternated; the best of each is kept,
# as the machine may be busy with other work.
measure() { # BUILD NAME ROW FILE
    local build=$1 name=$2 row=$3 file=$4 best_run= best_floor= run floor
    for ((round = 0; round < ROUNDS; round++)); do
        run=$(run_bench "$build" window "$row" "$file")
        floor=$(run_bench "$build" floor "$row" "$file")
        if [[ -z "$best_run" ]] || awk -v a="$(field busy_ms "$run")" -v b="$(field busy_ms "$best_run")" 'BEGIN { exit !(a < b) }'; then best_run=$run; fi
        if [[ -z "$best_floor" ]] || awk -v a="$(field busy_ms "$floor")" -v b="$(field busy_ms "$best_floor")" 'BEGIN { exit !(a < b) }'; then best_floor=$floor; fi
    done
    local bytes
    bytes=$(stat -c %s "$file")
    printf "| %s | %s | %s | %.0f / %.0f | **%s** | %.0f / %.0f | %.0f / %.0f | **%s** | %s |\n" \
        "$name" "$row" "$build" \
        "$(field busy_ms "$best_run")" "$(field busy_ms "$best_floor")" \
        "$(ratio "$(field busy_ms "$best_run")" "$(field busy_ms "$best_floor")")" \
        "$(field idle_ms "$best_run")" "$(field idle_ms "$best_floor")" \
        "$(awk -v k="$(field peak_kb "$best_run")" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$(field peak_kb "$best_floor")" 'BEGIN { print k / 1024 }')" \
        "$(ratio "$(field peak_kb "$best_run")" "$(field peak_kb "$best_floor")")" \
        "$(ratio "$(field peak_kb "$best_run")" "$((bytes / 1024))")"
    busy["$build $name $row"]=$(field busy_ms "$best_run")
    floor_ratio["$build $name $row"]=$(ratio "$(field busy_ms "$best_run")" "$(field busy_ms "$best_floor")")
}
declare -A busy floor_ratio

# A log of contacts in the map window beside the free scan of the same
# file, with a header and without one; and the reader alone beside its
# floor. Both builds.
contact_log_table() {
    "$bench" generate contact-log 100 "$work/contacts"
    "$bench" generate contact-log-bare 100 "$work/contacts-bare"
    echo
    echo "== A 100 MB ADIF log of contacts read into the map (best of $ROUNDS)"
    echo "scan: the free scan of the same bytes in memory (the yardstick of every ratio here);"
    echo "read: from Open Log's file until the log is shown and painted (goal: at most 4 x scan);"
    echo "held: the longest the window answered nothing meanwhile (goal: at most 0.5 x scan);"
    echo "band, which: the slowest change of band and of Worked/Confirmed until the map is painted"
    echo "again (goal: at most 0.25 x scan), and of the slowest of them the time in its handler (the"
    echo "count, the lists) and in painting; reader: the processor time of the log's reader alone,"
    echo "beside its floor, a pass that only finds every '<' of the file read in the same pieces"
    echo "(goal: at most 1.5 x floor)."
    echo
    echo "| build | log | contacts | scan ms | read ms | / scan | held ms | / scan | band ms | which ms | / scan | handler / paint ms | reader ms | floor ms | / floor | peak MB |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
    for build in "${builds[@]}"; do
        for log in contacts contacts-bare; do
            best=
            for ((round = 0; round < ROUNDS; round++)); do
                figures=$(run_bench "$build" map-log "$work/$log")
                if [[ -z "$best" ]] || awk -v a="$(field read_shown_ms "$figures")" -v b="$(field read_shown_ms "$best")" 'BEGIN { exit !(a < b) }'; then
                    best=$figures
                fi
            done
            scan=$(field scan_ms "$best")
            slowest=$(awk -v a="$(field band_change_max_ms "$best")" -v b="$(field which_change_max_ms "$best")" 'BEGIN { print (a > b ? a : b) }')
            printf "| %s | %s | %s | %.0f | %.0f | **%s** | %.0f | **%s** | %.0f | %.0f | **%s** | %.0f / %.0f | %.0f | %.0f | **%s** | %.0f |\n" \
                "$build" "$([[ $log == contacts ]] && echo "with header" || echo "records alone")" \
                "$(field contacts "$best")" "$scan" \
                "$(field read_shown_ms "$best")" "$(ratio "$(field read_shown_ms "$best")" "$scan")" \
                "$(field longest_block_ms "$best")" "$(ratio "$(field longest_block_ms "$best")" "$scan")" \
                "$(field band_change_max_ms "$best")" "$(field which_change_max_ms "$best")" \
                "$(ratio "$slowest" "$scan")" \
                "$(field slowest_change_handler_ms "$best")" "$(field slowest_change_paint_ms "$best")" \
                "$(field reader_cpu_ms "$best")" "$(field floor_cpu_ms "$best")" \
                "$(ratio "$(field reader_cpu_ms "$best")" "$(field floor_cpu_ms "$best")")" \
                "$(awk "BEGIN { print $(field peak_kb "$best") / 1024 }")"
        done
    done
    rm -f "$work/contacts" "$work/contacts-bare"
}

# Logs that once held the reader far longer than their size, each read into
# the map window beside its twin that is read as any log is: the time until
# it is shown, the longest the window was held, and the peak memory.
hostile_table() {
    echo
    echo "== Logs read as no log should be, beside their twins (Linux, best of $ROUNDS)"
    echo "read: from Open Log's file until the map shows it; held: the longest the window"
    echo "answered nothing meanwhile; peak: the process's peak memory, its window's own included."
    echo "Goals: own locators and modes each their own within 2 x the twin; a 64 MiB line within"
    echo "2 x 64 MB of lines; a 256 MB log behind a 12-digit length under 300 MB."
    echo
    echo "| log | twin | read ms, log / twin | ratio | held ms, log / twin | peak MB, log / twin |"
    echo "|---|---|---|---|---|---|"
    local rows=("rover-own-each 10 rover-one-own 10 100,000 contacts each with its own MY_GRIDSQUARE"
                "rover-mode-each 20 rover-one-own 20 200,000 contacts each with its own MODE"
                "cabrillo-long-line 64 cabrillo 64 a Cabrillo QSO: line of 64 MiB"
                "long-length 256 contact-log 256 256 MB behind <CALL:999999999999>")
    local row kind mb twin twinMb what log twinLog
    for row in "${rows[@]}"; do
        read -r kind mb twin twinMb what <<<"$row"
        "$bench" generate "$kind" "$mb" "$work/$kind"
        "$bench" generate "$twin" "$twinMb" "$work/$twin-$twinMb"
        log= twinLog=
        for ((round = 0; round < ROUNDS; round++)); do
            figures=$(run_bench linux map-read "$work/$kind")
            if [[ -z "$log" ]] || awk -v a="$(field read_shown_ms "$figures")" -v b="$(field read_shown_ms "$log")" 'BEGIN { exit !(a < b) }'; then log=$figures; fi
            figures=$(run_bench linux map-read "$work/$twin-$twinMb")
            if [[ -z "$twinLog" ]] || awk -v a="$(field read_shown_ms "$figures")" -v b="$(field read_shown_ms "$twinLog")" 'BEGIN { exit !(a < b) }'; then twinLog=$figures; fi
        done
        printf "| %s | %s %s MB | %.0f / %.0f | **%s** | %.0f / %.0f | %.0f / %.0f |\n" "$what" "$twin" "$twinMb" \
            "$(field read_shown_ms "$log")" "$(field read_shown_ms "$twinLog")" \
            "$(ratio "$(field read_shown_ms "$log")" "$(field read_shown_ms "$twinLog")")" \
            "$(field longest_block_ms "$log")" "$(field longest_block_ms "$twinLog")" \
            "$(awk "BEGIN { print $(field peak_kb "$log") / 1024 }")" \
            "$(awk "BEGIN { print $(field peak_kb "$twinLog") / 1024 }")"
        rm -f "$work/$kind" "$work/$twin-$twinMb"
    done
}

# Five 100 MB logs of five stations, the first opened and each next one
# added, beside Open Log of one log as large as all five: the longest the
# window was held for each, and the peak memory.
joined_table() {
    echo
    echo "Logs joined in the map window: five 100 MB logs (598,008 contacts each), the first with"
    echo "Open Log and each next one with Add Log, beside Open Log of one 500 MB log (2,990,116"
    echo "contacts); best of $ROUNDS."
    echo
    echo "| log | contacts shown | shown ms | held ms | held / Open Log of 500 MB | peak MB | bytes a contact |"
    echo "|---|---|---|---|---|---|---|"
    local n logs=()
    for n in 1 2 3 4 5; do
        "$bench" generate "contact-log-$n" 100 "$work/log$n.adi"
        logs+=("$work/log$n.adi")
    done
    "$bench" generate contact-log-9 500 "$work/all.adi"
    local best= one= figures round line
    for ((round = 0; round < ROUNDS; round++)); do
        figures=$(run_bench linux map-add "$work/all.adi")
        if [[ -z "$one" ]] || awk -v a="$(field longest_block_ms "$figures")" -v b="$(field longest_block_ms "$one")" 'BEGIN { exit !(a < b) }'; then one=$figures; fi
        figures=$(run_bench linux map-add "${logs[@]}" | tr '\n' ' ')
        local total
        total=$(echo "$figures" | grep -o 'longest_block_ms=[0-9.]*' | cut -d= -f2 | sort -n | tail -1)
        if [[ -z "$best" ]] || awk -v a="$total" -v b="$(echo "$best" | grep -o 'longest_block_ms=[0-9.]*' | cut -d= -f2 | sort -n | tail -1)" 'BEGIN { exit !(a < b) }'; then best=$figures; fi
    done
    for n in 1 2 3 4 5; do
        line=$(echo "$best" | sed 's/map_add/\nmap_add/g' | grep "^map_add log=$n ")
        printf "| %s %d | %s | %.0f | %.0f | **%s** | %.0f | %.0f |\n" "$([[ $n == 1 ]] && echo Open || echo Add)" "$n" \
            "$(field contacts "$line")" "$(field shown_ms "$line")" "$(field longest_block_ms "$line")" \
            "$(ratio "$(field longest_block_ms "$line")" "$(field longest_block_ms "$one")")" \
            "$(awk "BEGIN { print $(field peak_kb "$line") / 1024 }")" \
            "$(awk "BEGIN { print $(field peak_kb "$line") * 1024 / $(field contacts "$line") }")"
    done
    printf "| Open Log of 500 MB | %s | %.0f | %.0f | 1 | %.0f | %.0f |\n" "$(field contacts "$one")" \
        "$(field shown_ms "$one")" "$(field longest_block_ms "$one")" \
        "$(awk "BEGIN { print $(field peak_kb "$one") / 1024 }")" \
        "$(awk "BEGIN { print $(field peak_kb "$one") * 1024 / $(field contacts "$one") }")"
    rm -f "${logs[@]}" "$work/all.adi"
}

ROUNDS=${ROUNDS:-3}
listen_table() {
    echo
    echo "Listening to WSJT-X beside a 100 MB log (598,008 contacts) in the map window: from a Decode"
    echo "datagram sent until its row is in the heard table (50 decodes), and a minute of 1,000 decodes a"
    echo "second, beside the slowest change of band."
    echo
    echo "| build | decode to row, middle ms | slowest ms | band change ms | decodes in the minute | held ms | held / band change | memory before MB | peak in the minute MB |"
    echo "|---|---|---|---|---|---|---|---|---|"
    "$bench" generate contact-log-1 100 "$work/listen.adi"
    local build figures
    for build in "${builds[@]}"; do
        figures=$(run_bench "$build" map-listen "$work/listen.adi" | grep '^map_listen')
        printf "| %s | %.0f | %.0f | %.0f | %s | %.0f | **%s** | %.0f | %.0f |\n" "$build" \
            "$(field decode_to_row_median_ms "$figures")" "$(field decode_to_row_max_ms "$figures")" \
            "$(field band_change_max_ms "$figures")" "$(field burst_decodes "$figures")" \
            "$(field burst_longest_block_ms "$figures")" \
            "$(ratio "$(field burst_longest_block_ms "$figures")" "$(field band_change_max_ms "$figures")")" \
            "$(awk "BEGIN { print $(field before_kb "$figures") / 1024 }")" \
            "$(awk "BEGIN { print $(field burst_peak_kb "$figures") / 1024 }")"
    done
    rm -f "$work/listen.adi"
}

case "${1:-quick}" in
    listen)
        builds=(linux)
        [[ "$skip_windows" == 1 ]] || builds+=(windows)
        listen_table
        exit 0
        ;;
    hostile)
        hostile_table
        exit 0
        ;;
    joined)
        joined_table
        exit 0
        ;;
    map-log)
        builds=(linux)
        [[ "$skip_windows" == 1 ]] || builds+=(windows)
        contact_log_table
        exit 0
        ;;
    quick) cases=("adif 10") ;;
    full) cases=("adif 10" "adif 100" "adif-one-line 5" "random 20" "short-lines 50") ;;
    *) echo "usage: bench/run.sh [quick|full|map-log|hostile|joined|listen]"; exit 2 ;;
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
echo "| input | row | build | busy ms, run / floor | ratio | idle ms, run / floor | peak MB, run / floor | ratio | peak / file size |"
echo "|---|---|---|---|---|---|---|---|---|"
builds=(linux)
[[ "$skip_windows" == 1 ]] || builds+=(windows)
for c in "${cases[@]}"; do
    read -r kind mb <<<"$c"
    for build in "${builds[@]}"; do
        measure "$build" "$kind $mb MB" adif "$work/$kind-$mb"
        measure "$build" "$kind $mb MB" fixed "$work/$kind-$mb"
    done
done

echo
echo "== The grid map of about 100,000 locators (an Adif run on a 13 MB log; best of $ROUNDS)"
echo "open: from the menu command until the map is first painted; repaint: the slowest of ten,"
echo "showing the whole list, a field, a square, and a square's subsquares. Goals: open at most"
echo "250 ms, any repaint at most 50 ms."
echo
echo "| build | locators | squares | run ms | open ms | open / run | repaint ms: list | field | square | subsquares |"
echo "|---|---|---|---|---|---|---|---|---|---|"
"$bench" generate adif 13 "$work/map-13"
for build in "${builds[@]}"; do
    best=
    for ((round = 0; round < ROUNDS; round++)); do
        figures=$(run_bench "$build" map "$work/map-13")
        if [[ -z "$best" ]] || awk -v a="$(field open_ms "$figures")" -v b="$(field open_ms "$best")" 'BEGIN { exit !(a < b) }'; then
            best=$figures
        fi
    done
    printf "| %s | %s | %s | %.0f | **%.0f** | %s | %.1f | %.1f | %.1f | %.1f |\n" "$build" \
        "$(field locators "$best")" "$(field squares "$best")" \
        "$(field run_ms "$best")" "$(field open_ms "$best")" \
        "$(ratio "$(field open_ms "$best")" "$(field run_ms "$best")")" \
        "$(field repaint_whole_ms "$best")" "$(field repaint_field_ms "$best")" \
        "$(field repaint_square_ms "$best")" "$(field repaint_subsquare_ms "$best")"
done

echo
echo "== Typing into a Result area of 1,000,000 six-character locators with the map open"
echo "held: the longest time the window answered nothing (a 5 ms timer's longest gap) while"
echo "the user typed and the map counted the list again (goal: at most 100 ms), beside the same"
echo "typing before the map was opened (what the text area itself holds the window for);"
echo "counted: from the last key until the map shows it; open: until the map is first painted."
echo
echo "| build | open ms | held ms, with map | without map | counted ms | repaint ms: subsquares | list |"
echo "|---|---|---|---|---|---|---|"
for build in "${builds[@]}"; do
    figures=$(run_bench "$build" map-typing 1000000)
    printf "| %s | %.0f | **%.0f** | %.0f | %.0f | %.1f | %.1f |\n" "$build" \
        "$(field open_ms "$figures")" "$(field longest_block_ms "$figures")" \
        "$(field without_map_block_ms "$figures")" \
        "$(field counted_after_ms "$figures")" "$(field repaint_subsquare_ms "$figures")" \
        "$(field repaint_whole_ms "$figures")"
done

# Quitting, and a new run, right after a large run, while GTK still has its
# text to lay out (Wine's control lays it out as it takes it).
large_mb=100
[[ "${1:-quick}" == full ]] && large_mb=300
"$bench" generate adif "$large_mb" "$work/large"
"$bench" generate adif 0.01 "$work/small"
echo
echo "== Quitting and running again right after an Adif run on a $large_mb MB log (Linux)"
echo "quit: from File > Quit until the process ends, beside the same after a run on a 10 KB log;"
echo "again: a run on the 10 KB log right after, beside the same run in a fresh window."
echo
echo "| after | quit ms | quit / after 10 KB | again ms | again / fresh |"
echo "|---|---|---|---|---|"
quit_small=$(run_bench linux quit "$work/small")
quit_large=$(run_bench linux quit "$work/large")
rerun=$(run_bench linux rerun "$work/large" "$work/small")
printf "| %s MB | **%.0f** | %s | **%.0f** | %s |\n" "$large_mb" \
    "$(field quit_ms "$quit_large")" "$(ratio "$(field quit_ms "$quit_large")" "$(field quit_ms "$quit_small")")" \
    "$(field again_ms "$rerun")" "$(ratio "$(field again_ms "$rerun")" "$(field first_ms "$rerun")")"
rm -f "$work/large"

# Saving a list of ten million locators (50 million characters): what the
# save takes beyond what the window held before it, the program's own save
# (the area read and written a piece at a time) beside the same bytes made
# from a whole copy of the area's text (Linux, which lets the peak be
# measured from the start of the save).
"$bench" generate locators-one-line 38.15 "$work/locators"
echo
echo "== Saving a Result area of 10,000,000 locators (Linux)"
echo "added: the peak memory of the save beyond what the process held before it."
echo
echo "| save | chars | ms | added MB |"
echo "|---|---|---|---|"
for mode in pieces whole; do
    figures=$(run_bench linux save "$work/locators" "$mode")
    printf "| %s | %s | %.0f | **%.0f** |\n" "$mode" "$(field result_chars "$figures")" \
        "$(field save_ms "$figures")" "$(awk "BEGIN { print $(field added_kb "$figures") / 1024 }")"
done
rm -f "$work/locators"

contact_log_table

# Quitting the real program after a large run that has finished, measured
# from outside as a user meets it: under a window manager, the path typed
# into the Adif row, Alt+F4 once the program is idle.
if [[ "${1:-quick}" == full ]]; then
    "$bench" generate adif 300 "$work/large"
    echo
    echo "== Alt+F4 after an Adif run on a 300 MB log, from outside, under openbox (Linux)"
    echo "quit: from the key until the process has ended (goal: at most 1 s)."
    echo
    cmake --build build-bench --target quorlan -j"$(nproc)" >/dev/null
    display bench/quit_from_outside.sh build-bench/quorlan "$work/large"
    rm -f "$work/large"
fi

if [[ "$skip_windows" != 1 ]]; then
    echo
    echo "== The Windows build under Wine beside the Linux build"
    echo "Wine's edit control is far slower than GTK's text view (and than Windows' own), so the"
    echo "busy times differ by that factor; what the program adds shows in each build's run / floor."
    echo
    echo "| input | row | busy ms, Windows under Wine / Linux | run / floor, Windows | run / floor, Linux |"
    echo "|---|---|---|---|---|"
    for c in "${cases[@]}"; do
        read -r kind mb <<<"$c"
        for row in adif fixed; do
            key="$kind $mb MB $row"
            printf "| %s MB | %s | %s | %s | %s |\n" "$kind $mb" "$row" \
                "$(ratio "${busy[windows $key]}" "${busy[linux $key]}")" \
                "${floor_ratio[windows $key]}" "${floor_ratio[linux $key]}"
        done
    done
fi
