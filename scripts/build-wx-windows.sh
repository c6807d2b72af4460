#!/usr/bin/env bash
# Builds wxWidgets 3.2 for Windows (64-bit, static, Unicode) with MinGW-w64,
# from Debian's own source packages, together with the zlib and libpng that
# its PNG support needs. The result goes into a cache folder outside the
# clone, keyed by the versions and the options, so that it is built once per
# machine; later runs only print where it is.
#
# Prints the toolkit's folder (holding bin/wx-config) on its last line.
# QUORLAN_CACHE_DIR chooses the cache (default ~/.cache/quorlan).
set -euo pipefail
cd "$(dirname "$0")/.."

host=x86_64-w64-mingw32
cache=${QUORLAN_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorlan}

# Only what the program links: the base and core libraries, with PNG for
# saving pictures. Everything that would pull in more third-party code, or
# build libraries the program never uses, is off.
wx_options=(
    --with-msw --disable-shared --enable-unicode
    --with-libpng=sys --with-zlib=sys
    --without-libjpeg --without-libtiff --without-expat --with-regex=no
    --without-liblzma --without-opengl
    --disable-xrc --disable-html --disable-htmlhelp --disable-aui --disable-propgrid
    --disable-ribbon --disable-richtext --disable-stc --disable-webview --disable-mediactrl
    --disable-sockets --disable-protocols --disable-url --disable-fs_inet
    --disable-webrequest --disable-ipc --disable-debugreport
    --enable-uiactionsim --enable-accessibility
    --disable-tests --without-subdirs
)

sudo=()
((EUID == 0)) || sudo=(sudo)

# Source packages need deb-src entries next to the deb ones.
enable_sources() {
    if apt-get source --print-uris wxwidgets3.2 >/dev/null 2>&1; then
        return
    fi
    echo "Adding deb-src entries to the package sources"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e "$file" ]] || continue
        "${sudo[@]}" sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$file"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        "${sudo[@]}" sed -i -E 'p; s/^deb /deb-src /; t; d' /etc/apt/sources.list
        # The line above doubles every deb line as deb-src; drop repeats.
        "${sudo[@]}" awk '!seen[$0]++' /etc/apt/sources.list | "${sudo[@]}" tee /etc/apt/sources.list.tmp >/dev/null
        "${sudo[@]}" mv /etc/apt/sources.list.tmp /etc/apt/sources.list
    fi
    "${sudo[@]}" apt-get update -q
}

# The newest source that can be fetched: an update's files are sometimes not
# on the mirror, and then the release's own version is taken.
fetch_source() {
    local package=$1
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    apt-get source -q "$package" >/dev/null 2>&1 ||
        { [[ -n "$codename" ]] && apt-get source -q "$package/$codename" >/dev/null 2>&1; } ||
        { echo "cannot fetch the source package $package" >&2; return 1; }
}

source_version() {
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

scripts/install-deps.sh windows >&2
enable_sources >&2

compiler_version=$("$host-g++-posix" -dumpversion)
key_text="wx=$(source_version wxwidgets3.2) zlib=$(source_version zlib) png=$(source_version libpng1.6) gcc=$compiler_version ${wx_options[*]}"
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-12)
wx_version=$(source_version wxwidgets3.2 | sed 's/+.*//')
prefix="$cache/wx-msw-$wx_version-$key"

if [[ -x "$prefix/bin/wx-config" ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [[ -x "$prefix/bin/wx-config" ]]; then
    echo "$prefix"
    exit 0
fi

echo "Building wxWidgets for Windows into $prefix (once per machine: about 15 minutes)" >&2
work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
staging="$work/prefix"
jobs=$(nproc)
export CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-ar" RANLIB="$host-ranlib"
{
    cd "$work"
    fetch_source zlib
    fetch_source libpng1.6
    fetch_source wxwidgets3.2

    cd "$work"/zlib-*/
    CHOST=$host ./configure --static --prefix="$staging"
    make -j"$jobs" libz.a
    make install

    cd "$work"/libpng1.6-*/
    ./configure --host=$host --prefix="$staging" --disable-shared --enable-static \
        CPPFLAGS="-I$staging/include" LDFLAGS="-L$staging/lib"
    make -j"$jobs"
    make install

    cd "$work"/wxwidgets3.2-*/
    mkdir build-msw && cd build-msw
    ../configure --host=$host --build="$(../config.guess)" --prefix="$staging" \
        "${wx_options[@]}" \
        CPPFLAGS="-I$staging/include" LDFLAGS="-L$staging/lib"
    make -j"$jobs"
    make install
} >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    echo "building wxWidgets for Windows failed; the log's end is above" >&2
    exit 1
}

# The folder's name is part of what wx-config prints, so the build is made
# in its final place's name and only moved there when complete.
mkdir -p "$(dirname "$prefix")"
rm -rf "$prefix"
mv "$staging" "$prefix"
grep -rlIF "$staging" "$prefix" | while read -r file; do
    sed -i "s|$staging|$prefix|g" "$file"
done
find "$prefix" -type l | while read -r link; do
    target=$(readlink "$link")
    if [[ "$target" == "$staging"* ]]; then
        ln -sfn "$prefix${target#"$staging"}" "$link"
    fi
done
echo "$prefix"
