#!/usr/bin/env bash
# Starts the Windows program under Wine with command-line switches of the
# kind the toolkit would parse itself, and checks that each start shows the
# same main window and prints nothing: no usage, no error.
set -uo pipefail
prefix=${1:?usage: start_with_switches.sh WINE_PREFIX PROGRAM.exe}
program=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../cli/window-check.sh"
wine_run=("$here/../../scripts/wine-run.sh" "$prefix")

check_window "no arguments" "${wine_run[@]}" "$program"
check_window "--help" "${wine_run[@]}" "$program" --help
check_window "/?" "${wine_run[@]}" "$program" "/?"
check_window "--verbose" "${wine_run[@]}" "$program" --verbose
check_window "unknown switch and a file" "${wine_run[@]}" "$program" --no-such-switch 'C:\no\such.adi'

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "all starts showed the window and printed nothing"
