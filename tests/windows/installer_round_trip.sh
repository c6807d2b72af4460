#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, in a prefix of its
# own, checks what it put where, starts the installed program, uninstalls
# silently and checks that nothing is left behind.
set -uo pipefail
prefix=${1:?usage: installer_round_trip.sh WINE_PREFIX INSTALLER.exe}
installer=${2:?}
here=$(cd "$(dirname "$0")" && pwd)
wine_run() { "$here/../../scripts/wine-run.sh" "$prefix" "$@"; }
source "$here/../cli/window-check.sh"
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

[[ -f "$installer" ]] || { echo "FAIL no installer at $installer"; exit 1; }
rm -rf "$prefix"
wine_run cmd /c exit 0 || { echo "FAIL the Wine prefix could not be made"; exit 1; }

program_dir="$prefix/drive_c/Program Files/Quorlan"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorlan.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlan'

# What a prefix holds apart from the installation, to compare afterwards.
snapshot() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path ./users -prune -o -print |
        sort)
}
before=$(snapshot)

echo "installing silently"
wine_run "$installer" /S
WINEPREFIX=$prefix wineserver --wait

for file in quorlan.exe uninstall.exe LICENSE.txt; do
    [[ -f "$program_dir/$file" ]] || fail "the installer did not put $file under Program Files"
done
cmp -s "$program_dir/LICENSE.txt" "$here/../../LICENSE" || fail "the installed licence differs"
[[ -f "$shortcut" ]] || fail "no Start-menu entry for all users"
entry=$(wine_run reg query "$key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayIcon UninstallString QuietUninstallString DisplayVersion; do
    grep -q "$value" <<<"$entry" || fail "the uninstall entry lacks $value"
done
grep -q 'DisplayName.*Quorlan' <<<"$entry" || fail "the uninstall entry is not named Quorlan"

check_window "the installed program" "$here/../../scripts/wine-run.sh" "$prefix" \
    'C:\Program Files\Quorlan\quorlan.exe'
WINEPREFIX=$prefix wineserver --wait

echo "uninstalling silently"
wine_run 'C:\Program Files\Quorlan\uninstall.exe' /S
# The uninstaller runs from a copy of itself; wait for every process.
WINEPREFIX=$prefix wineserver --wait

[[ -e "$program_dir" ]] && fail "left behind: $(find "$program_dir")"
[[ -e "$shortcut" ]] && fail "the Start-menu entry is left behind"
wine_run reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left behind"
wine_run reg query 'HKLM\Software\Quorlan' >/dev/null 2>&1 && fail "the program's key is left behind"
after=$(snapshot)
left=$(comm -13 <(echo "$before") <(echo "$after"))
[[ -z "$left" ]] || fail "left behind in drive C: $left"

WINEPREFIX=$prefix wineserver --kill 2>/dev/null
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "installed, started, uninstalled, nothing left behind"
