#!/usr/bin/env bash
# Remakes the README's screenshots of the real window, on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
command -v import >/dev/null || { echo "needs ImageMagick's import (apt-get install imagemagick)"; exit 1; }
cmake -S . -B build-test >/dev/null
cmake --build build-test --target quorlan_screenshots -j"$(nproc)"
export NO_AT_BRIDGE=1
xvfb-run -a -s "-screen 0 1024x768x24" build-test/tools/quorlan_screenshots docs \
    tests/data/2018-jan-vhf-arrl.cabrillo.txt tests/data/ki2d-clublog.adi
echo "wrote docs/window-fixed.png and docs/window-adif.png"
