#!/usr/bin/env bash
# Checks that the packages ./run.sh installs bring, through Debian's own
# dependencies, every package the program's build took something from: the
# headers its objects were compiled with, its pkg-config modules (and those
# they require) and wx-config. A requirement that only the test set happens
# to install fails here, not on a user's fresh machine.
#
# Usage: scripts/check-build-deps.sh <build folder>, after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: $0 <build folder>}

mapfile -t base < <(scripts/install-deps.sh --list)
# The packages those bring: each line of apt-cache's that is not indented
# names one.
mapfile -t brought < <(apt-cache depends --recurse --no-recommends --no-suggests \
    --no-conflicts --no-breaks --no-replaces --no-enhances "${base[@]}" 2>/dev/null |
    grep -v '^ ' | sed 's/:any$//' | sort -u)

# The files the build took from the system: the headers of the program's
# own objects (not those of its tests, tools or benchmark), the .pc files
# of its pkg-config modules and what they require, and wx-config.
mapfile -t files < <(find "$build" -name '*.o.d' -not -path "$build/tests/*" \
    -not -path "$build/tools/*" -not -path "$build/bench/*" -exec cat {} + |
    tr ' \\' '\n\n' | grep '^/usr/' | sort -u | xargs realpath -s | sort -u)
if ((${#files[@]} == 0)); then
    echo "no compiled objects in $build: build it first" >&2
    exit 2
fi

mapfile -t modules < <(sed -n 's/.*pkg_check_modules([^)]*IMPORTED_TARGET \([^)]*\)).*/\1/p' \
    CMakeLists.txt | tr ' ' '\n' | grep .)
declare -A seen=()
while ((${#modules[@]})); do
    module=${modules[0]}
    modules=("${modules[@]:1}")
    [[ -z "${seen[$module]:-}" ]] || continue
    seen[$module]=1
    files+=("$(pkg-config --path "$module")")
    mapfile -t -O "${#modules[@]}" modules < <(
        { pkg-config --print-requires "$module"; pkg-config --print-requires-private "$module"; } |
            awk '{print $1}')
done
files+=("$(readlink -f "$(command -v wx-config)")")

mapfile -t needed < <(printf '%s\n' "${files[@]}" | sort -u | xargs dpkg -S |
    cut -d: -f1 | tr ',' '\n' | sed 's/^ *//' | sort -u)

missing=()
for package in "${needed[@]}"; do
    printf '%s\n' "${brought[@]}" | grep -qxF "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "The build takes files from packages that ./run.sh does not bring:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    echo "Add them to the first set in scripts/install-deps.sh (and README)." >&2
    exit 1
fi
echo "./run.sh brings all ${#needed[@]} packages the build takes files from"
