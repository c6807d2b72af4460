#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own:
#   wine-run.sh PREFIX PROGRAM.exe [ARGS...]
# The prefix is made at the first start (about a minute) without any
# question: the .NET and HTML engines Wine would offer to install are left
# out, and Wine's own messages are silenced.
set -euo pipefail
export WINEPREFIX=${1:?usage: wine-run.sh PREFIX PROGRAM [ARGS...]}
shift
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# Nor are menu entries made on the Linux desktop for Windows shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# No accessibility bus and no desktop session to look for.
export NO_AT_BRIDGE=1
# Wine names files on Linux in the charset of the locale. In one that is not
# UTF-8 (the C locale of a machine with no LANG set) a Windows program could
# not make a file named in another script, as it can on Windows.
if [[ "$(locale charmap 2>/dev/null)" != UTF-8 ]]; then
    export LC_ALL=C.UTF-8
fi
ready="$WINEPREFIX/.quorlan-ready"
if [[ ! -f "$ready" ]]; then
    mkdir -p "$WINEPREFIX"
    # Made once, by whoever comes first: tests may start side by side.
    (
        flock 9
        if [[ ! -f "$ready" ]]; then
            wineboot --init >/dev/null 2>&1
            # Wine draws its windows' frames itself, as Windows does, instead
            # of handing them to a window manager (the virtual display has
            # none, and Wine would wait two seconds for it at every window
            # it closes).
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
            wineserver --wait
            touch "$ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
