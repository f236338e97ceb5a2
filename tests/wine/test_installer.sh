#!/usr/bin/env bash
# The installer (NSIS): run silently under Wine it puts the game in the folder asked for, with a
# Start-menu entry and an uninstaller; the installed game starts; the uninstaller takes it all away.
source "$(dirname "$0")/winelib.sh"
: "${MW_WIN_BUILD:?MW_WIN_BUILD must name the Windows build}"
setup="${MW_ZIP%.zip}.exe"
[ -f "$setup" ] || mw_fail "no installer $setup: the test command makes it with cpack before the tests"
mw_prepare
cp "$setup" "$MW_TMP/setup.exe"
drive_c="$MW_WINEPREFIX/drive_c"
rm -rf "$drive_c/Games"
# NSIS takes the folder as the last argument, unquoted.
( cd "$MW_TMP" && DISPLAY="$MW_WINE_DISPLAY" timeout 600 bash "$MW_WINE" setup.exe /S '/D=C:\Games\Mosswick' ) \
  >"$MW_TMP/setup.txt" 2>&1 || mw_fail "the installer failed: $(tail -n 5 "$MW_TMP/setup.txt")"
home="$drive_c/Games/Mosswick"
for f in mosswick.exe Uninstall.exe img/imgs.png etc/st.000 README.txt; do
  [ -f "$home/$f" ] || mw_fail "the installer put no $f in C:\\Games\\Mosswick: $(ls "$home" 2>&1)"
done
link=$(find "$drive_c" -path '*Start Menu/Programs*' -iname 'Mosswick.lnk' | head -n 1)
[ -n "$link" ] || mw_fail "no Start-menu entry for Mosswick"
mw_log "installed in C:\\Games\\Mosswick, Start-menu entry ${link#"$drive_c"/}"

# The installed game starts from its own folder and knows its version.
( cd "$MW_TMP" && DISPLAY="$MW_WINE_DISPLAY" timeout 600 bash "$MW_WINE" 'C:\Games\Mosswick\mosswick.exe' --version ) \
  >"$MW_TMP/version.txt" 2>&1 || mw_fail "the installed game failed to start: $(tail -n 5 "$MW_TMP/version.txt")"

# _?= keeps the uninstaller in place, so it finishes before Wine returns.
( cd "$MW_TMP" && DISPLAY="$MW_WINE_DISPLAY" timeout 600 bash "$MW_WINE" 'C:\Games\Mosswick\Uninstall.exe' /S \
    '_?=C:\Games\Mosswick' ) >"$MW_TMP/uninstall.txt" 2>&1 || mw_fail "the uninstaller failed: $(tail -n 5 "$MW_TMP/uninstall.txt")"
[ ! -e "$home/mosswick.exe" ] && [ ! -e "$home/img" ] || mw_fail "the uninstaller left the game: $(ls "$home")"
[ -z "$(find "$drive_c" -path '*Start Menu/Programs*' -iname 'Mosswick.lnk')" ] || mw_fail "the uninstaller left the Start-menu entry"
rm -rf "$drive_c/Games"
mw_log "uninstalled: the game and its Start-menu entry are gone"
