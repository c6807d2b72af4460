#!/usr/bin/env bash
# Remakes the README's screenshots of the real window on a virtual display:
# the Linux build's, and the Windows build's under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wait-for-window.sh

# Runs inside the virtual display: each picture is the window as shown, a
# moment after its run.
capture() { # PICTURE TITLE PROGRAM ARGS...
    local picture=$1 title=$2 window
    shift 2
    "$@" &
    window=$(wait_for_window 60 "^$title\$")
    sleep 2
    import -window "$window" "$picture"
    kill %1
    wait %1 2>/dev/null || true
    echo "wrote $picture"
}
if [[ "${1:-}" == --on-display ]]; then
    # The logs are shown from a folder such as a user keeps them in, not
    # from this repository: /home/ham/Logs, and C:\Logs under Wine.
    logs=${SCREENSHOT_LOGS:-/home/ham/Logs}
    win_logs=$PWD/build-win-test/wine/drive_c/Logs
    mkdir -p "$logs" "$win_logs"
    cp tests/data/2018-jan-vhf-arrl.cabrillo.txt tests/data/ki2d-clublog.adi \
        tests/data/k0xm-logger32.adi "$logs/"
    cp tests/data/ki2d-clublog.adi "$win_logs/"
    contest=$logs/2018-jan-vhf-arrl.cabrillo.txt
    adif=$logs/ki2d-clublog.adi
    capture docs/window-fixed.png Quorlan build-test/tools/quorlan_screenshots fixed "$contest" 42
    capture docs/window-adif.png Quorlan build-test/tools/quorlan_screenshots adif "$adif" 1
    # The map reading a rover's log by its fields, its most worked square
    # clicked in the list, with the award progress beside it.
    capture docs/grid-map.png "Grid Map.*" build-test/tools/quorlan_screenshots log \
        "$contest" CM87
    capture docs/window-adif-windows.png Quorlan scripts/wine-run.sh "$PWD/build-win-test/wine" \
        build-win-test/tools/quorlan_screenshots.exe adif 'C:\Logs\ki2d-clublog.adi' 1
    WINEPREFIX=$PWD/build-win-test/wine wineserver --kill
    # The Windows build at 150 % and 200 % display scaling, in a prefix of
    # its own with that DPI.
    dpi_prefix=$PWD/build-win-test/wine-dpi
    mkdir -p "$dpi_prefix/drive_c/Logs"
    cp tests/data/ki2d-clublog.adi "$dpi_prefix/drive_c/Logs/"
    for dpi in 144 192; do
        scripts/wine-run.sh "$dpi_prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
            /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
        WINEPREFIX=$dpi_prefix wineserver --wait
        capture "docs/windows-${dpi}dpi.png" Quorlan scripts/wine-run.sh "$dpi_prefix" \
            build-win-test/tools/quorlan_screenshots.exe adif 'C:\Logs\ki2d-clublog.adi' 1
        WINEPREFIX=$dpi_prefix wineserver --kill
    done
    exit 0
fi

scripts/install-deps.sh test windows
command -v import >/dev/null || { echo "needs ImageMagick's import (apt-get install imagemagick)"; exit 1; }
cmake -S . -B build-test >/dev/null
cmake --build build-test --target quorlan_screenshots -j"$(nproc)"
wx=$(scripts/build-wx-windows.sh | tail -n 1)
cmake -S . -B build-win-test --toolchain cmake/mingw-w64-x86_64.cmake \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" >/dev/null
cmake --build build-win-test --target quorlan_screenshots -j"$(nproc)"

export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
xvfb-run -a -s "-screen 0 1400x1050x24 -noreset" "$0" --on-display
