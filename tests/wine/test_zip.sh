#!/usr/bin/env bash
# The player's zip: unpacked into a folder whose name has letters beyond ASCII and a space, it
# holds the game, its files, the license and a README, and the game plays a kept demo from there,
# started from another folder, to the summary the Linux build gives.
source "$(dirname "$0")/winelib.sh"
: "${MW_ZIP:?MW_ZIP must name the zip cpack made}"
[ -f "$MW_ZIP" ] || mw_fail "no $MW_ZIP: the test command makes it with cpack before the tests"
mw_prepare
mw_wine_fresh_state
place="$MW_TMP/Spiele für Jörg"
mkdir -p "$place"
unzip -q "$MW_ZIP" -d "$place"
top="$place/$(basename "$MW_ZIP" .zip)"
for f in mosswick.exe img/imgs.png shaders/bloom.fs etc/st.000 etc/sc.000 LICENSE.txt README.txt; do
  [ -f "$top/$f" ] || mw_fail "the zip has no $f: $(cd "$place" && find . -maxdepth 3 | head -n 30)"
done
[ "$(ls "$top/audio" | grep -c '\.ogg$')" -ge 34 ] || mw_fail "the zip holds only $(ls "$top/audio" | wc -l) sounds"
grep -q $'\r$' "$top/README.txt" || mw_fail "README.txt has Unix line ends: Notepad shows one long line"

frames=240
cp "$HERE_BENCH/level1.dem" "$MW_TMP/level1.dem"
mw_run --timedemo "$MW_TMP/level1.dem" --size 1280x720 --pipeline direct --frames "$frames"
[ "$MW_STATUS" = 0 ] && [ -n "$MW_SUMMARY" ] || mw_fail "Linux: status $MW_STATUS: $MW_ERR"
linux=$MW_SUMMARY

# Started from the unpacked folder's parent, as a shortcut or another folder would start it.
cp "$HERE_BENCH/level1.dem" "$place/level1.dem"
set +e
( cd "$place" && DISPLAY="$MW_WINE_DISPLAY" exec timeout 600 bash "$MW_WINE" "$(basename "$top")/mosswick.exe" \
    --timedemo level1.dem --size 1280x720 --pipeline direct --frames "$frames" --summary summary.txt ) \
  >"$MW_TMP/zip-out.txt" 2>"$MW_TMP/zip-err.txt"
status=$?
set -e
[ "$status" = 0 ] || mw_fail "the unpacked game: status $status: $(tr -d '\r' <"$MW_TMP/zip-err.txt")"
[ -f "$place/summary.txt" ] || mw_fail "the unpacked game wrote no summary"
summary=$(tr -d '\r' <"$place/summary.txt")
[ "$summary" = "$linux" ] || mw_fail "the unpacked game ended as '$summary', Linux as '$linux'"
[ -f "$(mw_appdata)/Mosswick/st.000" ] || mw_fail "the unpacked game kept no options in %APPDATA%\\Mosswick"
mw_log "the zip's game, unpacked in '$place', played $frames frames as on Linux: $summary"
