#!/usr/bin/env bash
# Runs clang-tidy, with the checks .clang-tidy names, on the plain rooms
# (text/, extract/, log/, map/), from the compile commands of the build
# folder given; and on the map window (mapwindow/) the check that no
# function is longer than 60 lines. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tidy.sh BUILD_FOLDER}
tidy=clang-tidy-14
command -v "$tidy" >/dev/null || { echo "needs $tidy (apt-get install $tidy)"; exit 1; }
[[ -f "$build/compile_commands.json" ]] || { echo "no $build/compile_commands.json"; exit 1; }
mapfile -t files < <(ls text/*.cpp extract/*.cpp log/*.cpp map/*.cpp)
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 "$tidy" -p "$build" --quiet 2>/dev/null || status=1
# The toolkit's headers are not ours to make warning-free (-w): only the
# size of the window's own functions is asked.
mapfile -t window < <(ls mapwindow/*.cpp)
printf '%s\n' "${window[@]}" | xargs -P "$(nproc)" -n 2 "$tidy" -p "$build" --quiet \
    --checks='-*,readability-function-size' --extra-arg=-w 2>/dev/null || status=1
if ((status)); then
    echo "clang-tidy found faults in the plain rooms or the map window (above)"
    exit 1
fi
echo "clang-tidy found nothing in the plain rooms and the map window"
