#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, in a prefix of its
# own, checks what it put where, starts the installed program, tries to
# install again and to uninstall while it runs (both must stop with exit
# code 2 and change nothing), uninstalls silently once it is closed and
# checks that nothing is left behind; then installs through the pages with
# the keyboard and runs Quorlan from the finish page. Also reads the
# installer's own version information and manifest.
set -uo pipefail
prefix=${1:?usage: installer_round_trip.sh WINE_PREFIX INSTALLER.exe WRESTOOL VERSION}
installer=${2:?}
wrestool=${3:?}
version=${4:?}
here=$(cd "$(dirname "$0")" && pwd)
wine_run() { "$here/../../scripts/wine-run.sh" "$prefix" "$@"; }
source "$here/../cli/window-check.sh"
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

[[ -f "$installer" ]] || { echo "FAIL no installer at $installer"; exit 1; }

# The installer file: its version information and a manifest that is
# DPI-aware, so that Windows does not stretch it blurred.
strings=$("$wrestool" -x --raw --type=16 "$installer" 2>/dev/null | strings -el)
for pair in "ProductName=Quorlan" "CompanyName=The Quorlan developers" "ProductVersion=$version" \
            "FileVersion=$version"; do
    name=${pair%%=*}
    grep -A1 -x "$name" <<<"$strings" | tail -n 1 | grep -qx -- "${pair#*=}" ||
        fail "the installer's version information has no $pair"
done
"$wrestool" -x --raw --type=24 "$installer" 2>/dev/null | grep -q '<dpiAware[^>]*>true' ||
    fail "the installer's manifest is not DPI-aware"

rm -rf "$prefix"
# Made afresh; under the load of the other tests Wine's first program in a
# new prefix is now and then cut off as its server starts: tried again.
made=
for try in 1 2 3; do
    if wine_run cmd /c exit 0; then
        made=1
        break
    fi
    echo "Wine's first program in the new prefix failed (try $try)"
    WINEPREFIX="$prefix" wineserver --wait 2>/dev/null
done
[[ $made ]] || { echo "FAIL the Wine prefix could not be made"; exit 1; }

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

for file in quorlan.exe uninstall.exe LICENSE.txt NOTICES.txt; do
    [[ -f "$program_dir/$file" ]] || fail "the installer did not put $file under Program Files"
done
cmp -s "$program_dir/LICENSE.txt" "$here/../../LICENSE" || fail "the installed licence differs"
cmp -s "$program_dir/NOTICES.txt" "$here/../../packaging/windows/NOTICES.txt" ||
    fail "the installed notices differ"
[[ -f "$shortcut" ]] || fail "no Start-menu entry for all users"
entry=$(wine_run reg query "$key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayIcon UninstallString QuietUninstallString DisplayVersion \
             Publisher EstimatedSize; do
    grep -q "$value" <<<"$entry" || fail "the uninstall entry lacks $value"
done
grep -q 'DisplayName.*Quorlan' <<<"$entry" || fail "the uninstall entry is not named Quorlan"
# The size of what was installed, in kilobytes.
estimated=$(sed -n 's/.*EstimatedSize[[:space:]]*REG_DWORD[[:space:]]*0x\([0-9a-f]*\).*/\1/p' <<<"$entry")
estimated_kb=$((16#${estimated:-0}))
installed_kb=$(du -sk --apparent-size "$program_dir" | cut -f1)
echo "EstimatedSize: $estimated_kb KB, installed: $installed_kb KB"
((estimated_kb > installed_kb / 2 && estimated_kb < installed_kb * 2)) ||
    fail "the estimated size is not what was installed"

check_window "the installed program" "$here/../../scripts/wine-run.sh" "$prefix" \
    'C:\Program Files\Quorlan\quorlan.exe'
WINEPREFIX=$prefix wineserver --wait

# While the installed program runs, neither a new installation nor the
# uninstaller may touch it.
wine_run 'C:\Program Files\Quorlan\quorlan.exe' </dev/null >/dev/null 2>&1 &
running=$!
wait_for_window 20 '^Quorlan$' >/dev/null ||
    fail "the installed program did not start"
files_before=$(cd "$program_dir" && sha256sum quorlan.exe uninstall.exe LICENSE.txt NOTICES.txt)
echo "installing silently while the program runs"
wine_run "$installer" /S
status=$?
[[ $status == 2 ]] || fail "installing over the running program ended with $status, not 2"
echo "uninstalling silently while the program runs"
# Run in place (_?=), not from the copy of itself it starts otherwise, so
# that its exit code is seen; from a batch file, as _?= must stand
# unquoted at the end of its command line.
printf '"C:\\Program Files\\Quorlan\\uninstall.exe" /S _?=C:\\Program Files\\Quorlan\r\nexit %%errorlevel%%\r\n' \
    >"$prefix/drive_c/uninstall-in-place.bat"
wine_run cmd /c 'C:\uninstall-in-place.bat' >/dev/null
status=$?
rm -f "$prefix/drive_c/uninstall-in-place.bat"
[[ $status == 2 ]] || fail "uninstalling while the program runs ended with $status, not 2"
wine_run 'C:\Program Files\Quorlan\uninstall.exe' /S
sleep 5 # as run from the uninstall entry: from a copy of itself
files_after=$(cd "$program_dir" 2>/dev/null && sha256sum quorlan.exe uninstall.exe LICENSE.txt NOTICES.txt)
[[ "$files_after" == "$files_before" ]] ||
    fail "the running program's installation was changed: $files_after"
wine_run reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry went while the program ran"
[[ -f "$shortcut" ]] || fail "the Start-menu entry went while the program ran"
kill "$running" 2>/dev/null
WINEPREFIX=$prefix wineserver --kill 2>/dev/null
wait 2>/dev/null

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

# The installer as a user goes through it: Enter on each page (licence,
# folder, finish with "Run Quorlan" ticked), after which Quorlan starts.
# (Started through the desktop's shell so as not to have the installer's
# administrator rights; Wine gives every program those rights, so that part
# shows only on Windows.)
echo "installing through the pages, and running Quorlan at the end"
wine_run "$installer" </dev/null >/dev/null 2>&1 &
if wait_for_window 30 '^Quorlan Setup' >/dev/null; then
    # Enter every two seconds until Quorlan is up: the copying page between
    # the folder and finish pages takes Enter only once it is done, and on a
    # loaded machine that is not within any fixed wait.
    started=
    for ((tries = 0; tries < 45; tries++)); do
        sleep 2
        if wait_for_window 0 '^Quorlan$' >/dev/null; then
            started=yes
            break
        fi
        wait_for_window 0 '^Quorlan Setup' >/dev/null && xdotool key Return
    done
    [[ $started ]] || fail "Quorlan did not start from the finish page"
else
    fail "the installer's window did not appear"
fi
WINEPREFIX=$prefix wineserver --kill 2>/dev/null
wait 2>/dev/null
[[ -f "$program_dir/quorlan.exe" ]] || fail "the installation through the pages put no program there"

WINEPREFIX=$prefix wineserver --kill 2>/dev/null
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "installed, started, kept while running, uninstalled, nothing left behind"
