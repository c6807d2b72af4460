#!/usr/bin/env bash
# Starts the real program with command-line switches of the kind the toolkit
# would parse itself, on the current display, and checks that each start
# shows the same main window and prints nothing: no usage, no error.
set -uo pipefail
program=${1:?usage: start_with_switches.sh PROGRAM}
source "$(dirname "$0")/window-check.sh"

check_window "no arguments" "$program"
check_window "--help" "$program" --help
check_window "-h" "$program" -h
check_window "--verbose" "$program" --verbose
check_window "unknown switch and a file" "$program" --no-such-switch /no/such/file.adi
check_window "-- and --help" "$program" -- --help

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "all starts showed the window and printed nothing"
