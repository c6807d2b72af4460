#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks what it declares and
# holds, unpacks it into a scratch root and starts the installed program on
# the current display.
set -uo pipefail
build=${1:?usage: package_installs.sh BUILD_FOLDER}
source "$(dirname "$0")/window-check.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$window_out"' EXIT

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    fail "cpack could not build the package"
    exit 1
fi
deb=$(ls "$scratch"/package/quorlan_*.deb)
echo "built: $(basename "$deb")"

# The dependencies are computed from the binary's libraries, not hand-listed.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libwxgtk3.2 libwxbase3.2 libc6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/quorlan \
            usr/share/applications/io.github.quorlan.Quorlan.desktop \
            usr/share/metainfo/io.github.quorlan.Quorlan.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/quorlan.svg \
            usr/share/icons/hicolor/16x16/apps/quorlan.png \
            usr/share/icons/hicolor/32x32/apps/quorlan.png \
            usr/share/icons/hicolor/48x48/apps/quorlan.png \
            usr/share/icons/hicolor/64x64/apps/quorlan.png \
            usr/share/icons/hicolor/128x128/apps/quorlan.png \
            usr/share/icons/hicolor/256x256/apps/quorlan.png \
            usr/share/doc/quorlan/LICENSE \
            usr/share/doc/quorlan/copyright \
            usr/share/doc/quorlan/changelog.gz \
            usr/share/doc/quorlan/coastlines-NOTICE.md \
            usr/share/doc/quorlan/award-squares-NOTICE.md \
            usr/share/man/man1/quorlan.1.gz; do
    [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done

# Debian's own checks of a package: an error fails (lintian says it runs
# as root, which is no error).
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' \
    || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian finds errors in the package"
# The descriptions name what the program does beyond extracting.
description=$(dpkg-deb -f "$deb" Description)
for what in map log; do
    grep -qi "$what" <<<"$description" || fail "the description does not mention the $what"
done

desktop-file-validate "$root/usr/share/applications/io.github.quorlan.Quorlan.desktop" \
    || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.quorlan.Quorlan.metainfo.xml" \
    || fail "appstreamcli validate"
grep -q '^Exec=quorlan$' "$root/usr/share/applications/io.github.quorlan.Quorlan.desktop" \
    || fail "the desktop entry does not start the installed program"
# The newest release the metadata names is the package's version.
version=$(dpkg-deb -f "$deb" Version)
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$root/usr/share/metainfo/io.github.quorlan.Quorlan.metainfo.xml" | sort -V | tail -n 1)
[[ "$released" == "$version" ]] || fail "the metadata's newest release is $released, the package $version"
echo "version: $version"

check_window "the installed program" "$root/usr/bin/quorlan"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "the package builds, holds what it should and its program starts"
