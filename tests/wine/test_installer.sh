#!/usr/bin/env bash
# The player's installer, run as a player runs it, in a Wine prefix of its own made for this test
# (so no earlier install or uninstall can hide a fault): the 64-bit installer, installed silently
# where a player's click-through puts it, the 64-bit "Program Files"; the installed game plays a
# kept demo to the summary the Linux build gives; the Start menu has the game's entry and Windows
# the uninstaller's; the silent uninstall takes the program's folder and both entries away, and
# leaves the player's own files in %APPDATA%\Mosswick where they were.
source "$(dirname "$0")/winelib.sh"
: "${MW_INSTALLER:?MW_INSTALLER must name the installer cpack made}"
[ -f "$MW_INSTALLER" ] || mw_fail "no $MW_INSTALLER: the test command makes it with cpack before the tests"
mw_prepare
# The installer and its uninstaller are 64-bit programs: a PE32+ header ("PE\0\0", then 0x20b
# after the 20-byte file header), or a 64-bit Windows without the 32-bit layer cannot start them.
pe=$(od -An -tu4 -j 60 -N 4 "$MW_INSTALLER" | tr -d ' ')
magic=$(od -An -tx2 -j $((pe + 24)) -N 2 "$MW_INSTALLER" | tr -d ' ')
[ "$magic" = 020b ] || mw_fail "the installer is not a 64-bit program (optional header magic $magic)"
mw_budget 840

frames=240
cp "$HERE_BENCH/level1.dem" "$MW_TMP/level1.dem"
mw_budget_run "level1 on Linux"
mw_run --timedemo "$MW_TMP/level1.dem" --size 1280x720 --pipeline direct --frames "$frames"
mw_budget_check "level1 on Linux"
[ "$MW_STATUS" = 0 ] && [ -n "$MW_SUMMARY" ] || mw_fail "Linux: status $MW_STATUS: $MW_ERR"
linux=$MW_SUMMARY

# The test's own prefix, made by wine.sh at its first program; its Wine server is stopped and
# the prefix removed however the test ends.
scratch="$MW_TMP/prefix"
installer_cleanup() {
  WINEPREFIX="$scratch" wineserver -k 2>/dev/null || true
  mw_cleanup
}
trap installer_cleanup EXIT
# Runs a Windows program in the test's prefix, on the display of the whole run.
swine() {
  mw_budget_run "$1"
  local what=$1
  shift
  set +e
  DISPLAY="$MW_WINE_DISPLAY" MW_WINEPREFIX="$scratch" timeout -k 10 "$MW_RUN_LIMIT" bash "$MW_WINE" "$@" \
    >"$MW_TMP/out.txt" 2>"$MW_TMP/err.txt"
  MW_STATUS=$?
  set -e
  mw_budget_check "$what"
}
made=$(date +%s)
swine "making the prefix" cmd /c exit 0
[ "$MW_STATUS" = 0 ] || mw_fail "Wine made no working prefix in $scratch: $(tail -n 5 "$MW_TMP/err.txt")"
mw_log "a fresh Wine prefix took $(( $(date +%s) - made )) s"
drive="$scratch/drive_c"

cp "$MW_INSTALLER" "$drive/setup.exe"
# Without /D=, which NSIS takes only unquoted and last, where Wine would quote a path with a space.
swine "the silent install" 'C:\setup.exe' /S
[ "$MW_STATUS" = 0 ] || mw_fail "the silent install ended with status $MW_STATUS: $(tr -d '\r' <"$MW_TMP/err.txt" | tail -n 5)"
home="$drive/Program Files/Mosswick"
for f in mosswick.exe Uninstall.exe img/imgs.png shaders/bloom.fs etc/st.000 etc/sc.000 LICENSE.txt README.txt; do
  [ -f "$home/$f" ] || mw_fail "the installed game has no $f: $(cd "$drive" && find . -ipath '*mosswick*' | head -n 30)"
done

# Played from another folder, as the Start-menu entry starts it; the options go to %APPDATA%.
mkdir -p "$drive/play"
cp "$HERE_BENCH/level1.dem" "$drive/play/level1.dem"
swine "the installed game" 'C:\Program Files\Mosswick\mosswick.exe' --timedemo 'C:\play\level1.dem' \
  --size 1280x720 --pipeline direct --frames "$frames" --summary 'C:\play\summary.txt'
[ "$MW_STATUS" = 0 ] || mw_fail "the installed game: status $MW_STATUS: $(tr -d '\r' <"$MW_TMP/err.txt" | tail -n 5)"
[ -f "$drive/play/summary.txt" ] || mw_fail "the installed game wrote no summary"
summary=$(tr -d '\r' <"$drive/play/summary.txt")
[ "$summary" = "$linux" ] || mw_fail "the installed game ended as '$summary', Linux as '$linux'"
mw_log "the installed game played $frames frames as on Linux: $summary"

MW_WINEPREFIX="$scratch"  # mw_appdata looks in the test's prefix from here on
appdata="$(mw_appdata)/Mosswick"
[ -f "$appdata/st.000" ] || mw_fail "the installed game kept no options in %APPDATA%\\Mosswick"
echo "the player's own" >"$appdata/notes.txt"

# Installed for all users (Wine's user is an administrator): the entry is in the shared Start menu.
entry=$(find "$drive" -path '*/Start Menu/Programs/Mosswick/Mosswick.lnk' | head -n 1)
[ -n "$entry" ] || mw_fail "no Start-menu entry: $(cd "$drive" && find . -name '*.lnk' | head -n 20)"
tr -d '\0' <"$entry" | grep -aqi 'Program Files\\Mosswick\\mosswick.exe' || mw_fail "the Start-menu entry does not start the installed game"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mosswick'
swine "reading the uninstaller's entry" reg query "$key"
entries=$(tr -d '\r' <"$MW_TMP/out.txt")
[ "$MW_STATUS" = 0 ] || mw_fail "no uninstaller's entry $key: $(tr -d '\r' <"$MW_TMP/err.txt")"
grep -q 'DisplayName.*REG_SZ.*Mosswick' <<<"$entries" || mw_fail "the uninstaller's entry names no Mosswick: $entries"
grep -qi 'UninstallString.*REG_SZ.*Program Files\\Mosswick\\Uninstall.exe' <<<"$entries" ||
  mw_fail "the uninstaller's entry does not name the installed uninstaller: $entries"

# The uninstaller copies itself aside, starts the copy and leaves at once: the copy's work is seen
# on the disk, so the test waits for the folder to go (a frame-free wait: it only reads files).
swine "the silent uninstall" 'C:\Program Files\Mosswick\Uninstall.exe' /S
[ "$MW_STATUS" = 0 ] || mw_fail "the silent uninstall ended with status $MW_STATUS: $(tr -d '\r' <"$MW_TMP/err.txt" | tail -n 5)"
for i in $(seq 1 240); do [ -e "$home" ] || break; sleep 0.5; done
[ ! -e "$home" ] || mw_fail "the program's folder is still there 120 s after the uninstall: $(cd "$home" && find . | head -n 20)"
[ ! -e "$entry" ] || mw_fail "the Start-menu entry is still there after the uninstall"
swine "reading the uninstaller's entry after the uninstall" reg query "$key"
[ "$MW_STATUS" != 0 ] || mw_fail "the uninstaller's entry is still there after the uninstall"
[ "$(cat "$appdata/notes.txt" 2>/dev/null)" = "the player's own" ] && [ -f "$appdata/st.000" ] ||
  mw_fail "the uninstall took the player's files from %APPDATA%\\Mosswick: $(ls -A "$appdata" 2>&1)"
mw_log "installed, played, and uninstalled; the player's files are kept: $(ls "$appdata" | tr '\n' ' ')"
