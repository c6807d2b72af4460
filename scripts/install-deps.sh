#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) the
# program needs, and only those that are missing.
set -euo pipefail

packages=(build-essential cmake pkg-config libwxgtk3.2-dev)
if [[ "${1:-}" == "test" ]]; then
    packages+=(googletest libgtest-dev xvfb xauth xdotool x11-utils dpkg-dev file
               desktop-file-utils appstream)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
