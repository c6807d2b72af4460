#!/usr/bin/env bash
# Installs the Debian packages that building the program needs, and only
# those that are missing. "test" adds what the tests need; "windows" what
# cross-building for Windows and running it under Wine need. With --list
# first, it prints the packages of the sets named and installs nothing.
set -euo pipefail

list=0
if [[ "${1:-}" == --list ]]; then
    list=1
    shift
fi

# What ./run.sh needs to build the program: the toolkit's development files
# do not bring GTK's, which the program's GTK parts include.
packages=(build-essential cmake pkg-config libwxgtk3.2-dev libgtk-3-dev)
for set in "$@"; do
    case "$set" in
    test)
        packages+=(googletest libgtest-dev xvfb xauth xdotool x11-utils dpkg-dev file
                   desktop-file-utils appstream lintian strace acl util-linux
                   python3-pyatspi at-spi2-core dbus-daemon libatk-adaptor
                   clang libclang-rt-dev openbox python3
                   clang-format-14 clang-tidy-14 wsjtx)
        ;;
    windows)
        packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
                   googletest dpkg-dev xz-utils bzip2 nsis icoutils zip unzip xvfb xauth
                   x11-utils file)
        ;;
    *)
        echo "unknown set of packages: $set" >&2
        exit 2
        ;;
    esac
done

if ((list)); then
    printf '%s\n' "${packages[@]}"
    exit 0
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
