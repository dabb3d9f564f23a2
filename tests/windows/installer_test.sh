#!/usr/bin/env bash
# installer_test.sh NORV_ENG_EXE
# Installs Norvel silently for the user of $WINEPREFIX, starts the installed Norvel.exe
# --version, installs again over it and uninstalls: the user's settings survive both.
set -euo pipefail
installer=$1
: "${WINEPREFIX:?the wine prefix to run in}"
wine=/usr/lib/wine/wine64
[[ -f $installer ]] || { echo "$installer is missing: build the medium target first" >&2; exit 1; }

fail() {
    echo "installer_test: $*" >&2
    exit 1
}

windows_folder=$("$wine" cmd /c 'echo %LOCALAPPDATA%\Programs\Norvel' | tr -d '\r')
folder=$("$wine" winepath -u "$windows_folder" 2>/dev/null)
settings=$folder/Setting/Config_Ravel.ini
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Norvel'

"$wine" "$installer" /S
for file in Norvel.exe norvel-cli.exe Uninstall.exe Qt6Core.dll libstdc++-6.dll \
    platforms/qwindows.dll Setting/QTDQT_Ravel.ini Help/EngHELP_Ravel.chm; do
    [[ -f $folder/$file ]] || fail "$file was not installed"
done
[[ ! -e $folder/Starter.exe ]] || fail "Starter.exe belongs on the medium only"
grep -q '^Language=2' "$settings" || fail "the English installer preset no language"
desktop=$("$wine" winepath -u "$("$wine" cmd /c 'echo %USERPROFILE%\Desktop' | tr -d '\r')" 2>/dev/null)
[[ -f $desktop/Norvel.lnk ]] || fail "no shortcut on the desktop"
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller registered"

# A window program answers --version in a message box, which headless wine dismisses; the
# start fails when a DLL or plugin the program loads is missing.
"$wine" "$folder/Norvel.exe" --version || fail "the installed Norvel.exe --version did not start"
echo "installed Norvel.exe started"

# The user's own settings stay through another installation and the uninstallation.
printf '[Ports]\r\nCOM3=\\\\.\\COM23\r\n' >>"$settings"
"$wine" "$installer" /S
grep -q 'COM23' "$settings" || fail "installing again replaced the user's settings"
[[ $(grep -c '^Language=' "$settings") == 1 ]] || fail "installing again preset the language twice"

# As Settings > Apps starts it: the uninstaller goes on from a copy of itself, so that it
# can remove itself too, which it does last.
"$wine" "$folder/Uninstall.exe" /S
for _ in $(seq 600); do
    [[ -e $folder/Uninstall.exe ]] || break
    sleep 0.1
done
left=$(cd "$folder" && ls | grep -vxE 'Setting|Data|Backups|Logs' || true)
[[ -z $left ]] || fail "the uninstaller left $(echo $left)"
grep -q 'COM23' "$settings" || fail "uninstalling removed the user's settings"
[[ ! -e $desktop/Norvel.lnk ]] || fail "the desktop shortcut stayed"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller is still registered"
echo "uninstalled; the settings stay in $windows_folder\\Setting"
