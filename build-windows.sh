#!/usr/bin/env bash
# Makes the Windows program, its installer and a portable zip, cross-built
# here with MinGW-w64: dist/quorlan-VERSION-win64-setup.exe and
# dist/quorlan-VERSION-win64.zip. Sets up what is missing first; the toolkit
# for Windows is built once per machine (see scripts/build-wx-windows.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh windows
wx=$(scripts/build-wx-windows.sh | tail -n 1)
cmake -S . -B build-win --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx/bin/wx-config" \
    -DQUORLAN_BUILD_TESTS=OFF -DQUORLAN_BUILD_BENCH=OFF
cmake --build build-win --target quorlan installer zip -j"$(nproc)"
mkdir -p dist
cp build-win/dist/*-setup.exe build-win/dist/*.zip dist/
ls -l dist/
