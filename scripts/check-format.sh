#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says, with the
# clang-format whose output the files were made with (a newer one formats
# some constructs differently). Lists the files that differ; `--fix`
# formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "needs $formatter (apt-get install $formatter)"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
if [[ "${1:-}" == --fix ]]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi
different=()
for file in "${files[@]}"; do
    "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || different+=("$file")
done
if ((${#different[@]})); then
    echo "Not formatted as .clang-format says (scripts/check-format.sh --fix formats them):"
    printf '  %s\n' "${different[@]}"
    exit 1
fi
echo "every C++ file is formatted as .clang-format says"
