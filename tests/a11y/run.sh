#!/usr/bin/env bash
# Runs check_window.py on PROGRAM with an accessibility bus of the test's
# own (never a desktop's): a session bus, and on it AT-SPI's bus, as a
# desktop with a screen reader has them.
set -uo pipefail
program=${1:?usage: run.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The test command keeps GTK from looking for a bus; here it must.
unset NO_AT_BRIDGE
# Settings of its own: the user's would reopen the logs a map showed last.
export XDG_CONFIG_HOME=$scratch/config
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher" ]] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
exec dbus-run-session -- bash -c '
    "$0" --launch-immediately &
    launcher=$!
    /usr/bin/python3 "$1/check_window.py" "$2" "$3"
    status=$?
    kill $launcher 2>/dev/null
    exit $status' "$launcher" "$here" "$program" "$scratch"
