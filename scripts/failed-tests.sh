#!/usr/bin/env bash
# Prints, from the saved output of a run of ctest with --output-on-failure,
# the name and the last lines of each test that did not pass: the end of a
# long run is often all that is kept of it, and the failures are far above.
#
#   scripts/failed-tests.sh OUTPUT [LINES] [TESTS]
#
# Shows at most TESTS tests (3 by default), each with its last LINES lines
# (30 by default); every failed test's name is listed all the same.
set -uo pipefail
output=$1
lines=${2:-30}
tests=${3:-3}
[[ -s "$output" ]] || exit 0
awk -v lines="$lines" -v tests="$tests" '
    # Prints the test whose output was being kept, if it failed.
    function flush() {
        if (name == "") return
        shown++
        if (shown <= tests) {
            print "--- " name
            first = count > lines ? count - lines + 1 : 1
            # The first failed check or sanitizer report, where the tail
            # would miss it.
            for (j = 1; j < first; j++)
                if (kept[j] ~ /Failure|AddressSanitizer|runtime error|terminate called/) break
            if (j < first) {
                for (i = j; i < j + 10 && i < first; i++) print kept[i]
                print "[...]"
            }
            for (i = first; i <= count; i++) print kept[i]
        }
        name = ""
        count = 0
    }
    /^ *Start +[0-9]+: / { flush(); next }
    # A result line: " 12/504 Test  #37: Name ....***Failed    1.23 sec",
    # followed by the output of a test that did not pass.
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
        flush()
        if ($0 ~ /\*\*\*|Not Run/ && $0 !~ /\*\*\*Skipped/) {
            name = $0
            sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
        }
        next
    }
    /^[0-9]+% tests passed/ { flush(); next }
    name != "" { kept[++count] = $0 }
    END {
        flush()
        if (shown > tests) print "--- and " shown - tests " more"
    }
' "$output"
