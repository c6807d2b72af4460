#!/usr/bin/env bash
# Runs clang-tidy, with the checks .clang-tidy names, on the plain rooms
# (text/, extract/, log/, map/), from the compile commands of the build
# folder given; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tidy.sh BUILD_FOLDER}
tidy=clang-tidy-14
command -v "$tidy" >/dev/null || { echo "needs $tidy (apt-get install $tidy)"; exit 1; }
[[ -f "$build/compile_commands.json" ]] || { echo "no $build/compile_commands.json"; exit 1; }
mapfile -t files < <(ls text/*.cpp extract/*.cpp log/*.cpp map/*.cpp)
status=0
# Two at a time: the machine has two cores.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 "$tidy" -p "$build" --quiet 2>/dev/null || status=1
if ((status)); then
    echo "clang-tidy found faults in the plain rooms (above)"
    exit 1
fi
echo "clang-tidy found nothing in the plain rooms"
