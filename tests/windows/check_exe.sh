#!/usr/bin/env bash
# Checks the Windows program from outside: a GUI program (no console
# window), needing no DLL that Windows itself does not have, with the icon
# group "AAAA" holding the icon from 16 to 256 pixels, the version
# information, and the manifest that asks for common controls 6 and declares
# per-monitor DPI awareness and long paths.
set -uo pipefail
exe=${1:?usage: check_exe.sh PROGRAM.exe OBJDUMP WRESTOOL VERSION}
objdump=${2:?}
wrestool=${3:?}
version=${4:?}
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

headers=$("$objdump" -p "$exe") || { echo "FAIL objdump cannot read $exe"; exit 1; }
grep -q '^Subsystem[[:space:]]*0*2[[:space:]]*(Windows GUI)' <<<"$headers" ||
    fail "not a Windows GUI program: $(grep '^Subsystem' <<<"$headers")"
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit program"

# Only the system's own DLLs: nothing of the compiler's run-time, nothing of
# the toolkit.
system_dlls='^(advapi32|comctl32|comdlg32|gdi32|gdiplus|imm32|kernel32|msvcrt|ole32|oleacc|oleaut32|rpcrt4|shell32|shlwapi|user32|uxtheme|version|winmm|winspool\.drv|ws2_32|winhttp|msimg32|usp10|dwmapi|uuid)(\.dll)?$'
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
echo "imports: $(tr '\n' ' ' <<<"$dlls")"
[[ -n "$dlls" ]] || fail "no imported DLLs found"
while read -r dll; do
    [[ -z "$dll" ]] && continue
    grep -Eq "$system_dlls" <<<"$dll" || fail "imports $dll, which Windows does not have"
done <<<"$dlls"

resources=$("$wrestool" -l "$exe")
grep -q -- "--type=14 --name='AAAA'" <<<"$resources" ||
    fail "no icon group named AAAA: $resources"
"$wrestool" -x --type=14 --name=AAAA "$exe" -o "$scratch/aaaa.ico" 2>/dev/null
# The group's entries: the sizes it offers.
sizes=$(icotool -l "$scratch/aaaa.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' |
    sort -n | tr '\n' ' ')
echo "icon sizes: $sizes"
for size in 16 32 48 256; do
    grep -qw "$size" <<<"$sizes" || fail "the icon group lacks ${size}x${size}"
done
# Windows loads 32-bit entries (the large one as a PNG of 8 bits a channel);
# a PNG of 16 bits a channel is not loaded at all.
depths=$(icotool -l "$scratch/aaaa.ico" 2>/dev/null | sed -n 's/.*--bit-depth=\([0-9]*\).*/\1/p' | sort -u)
[[ "$depths" == 32 ]] || fail "icon entries of $(tr '\n' ' ' <<<"$depths")bits a pixel, not 32"

manifest=$("$wrestool" -x --raw --type=24 --name=1 "$exe" 2>/dev/null)
[[ -n "$manifest" ]] || fail "no manifest (resource type 24, id 1)"
grep -q 'name="Microsoft.Windows.Common-Controls"' <<<"$manifest" &&
    grep -q 'version="6.0.0.0"' <<<"$manifest" || fail "the manifest does not ask for common controls 6"
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$manifest" || fail "the manifest does not declare per-monitor DPI awareness"
[[ $(grep -c '<assembly[[:space:]]' <<<"$manifest") == 1 ]] || fail "more than one manifest"
# Exactly one manifest resource.
[[ $(grep -c -- "--type=24" <<<"$resources") == 1 ]] || fail "more than one manifest resource"

# The version information that Explorer's Details and Task Manager show.
strings=$("$wrestool" -x --raw --type=16 "$exe" 2>/dev/null | strings -el)
[[ -n "$strings" ]] || fail "no version information (resource type 16)"
expect_value() { # NAME VALUE
    grep -A1 -x "$1" <<<"$strings" | tail -n 1 | grep -qx -- "$2" || fail "the version information's $1 is not $2"
}
expect_value ProductName Quorlan
expect_value FileDescription Quorlan
expect_value CompanyName "The Quorlan developers"
expect_value OriginalFilename quorlan.exe
expect_value FileVersion "$version"
expect_value ProductVersion "$version"
grep -qx LegalCopyright <<<"$strings" || fail "the version information has no LegalCopyright"
echo "version information: $(grep -A1 -x ProductVersion <<<"$strings" | tail -n 1)"
grep -q '<longPathAware[^>]*>true' <<<"$manifest" || fail "the manifest does not declare long paths"
grep -q "name=\"Quorlan\" version=\"$version.0\"" <<<"$manifest" || fail "the manifest's version is not $version"

# The toolkit's standard resources (its cursors, for one).
grep -q -- "--name='WXCURSOR_HAND'" <<<"$resources" || fail "the toolkit's resources are missing"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "the Windows program is a GUI program with its icon, manifest and no foreign DLL"
