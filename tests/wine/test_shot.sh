#!/usr/bin/env bash
# The Windows game draws what the Linux game draws: a frame of a fixed-seed run through the bloom
# pipeline (the atlas, a render target and a shader) matches the Linux build's within a small
# tolerance, for the drivers' rounding; a blank or misplaced picture differs by far more.
source "$(dirname "$0")/winelib.sh"
mw_prepare
mw_demo "$MW_TMP/walk.dem" --seed 7 <<'EOF'
40 right
20 down
at 70 space
20
EOF
cp "$MW_TMP/walk.dem" "$MW_TMP/linux.dem"
mw_run --play "$MW_TMP/linux.dem" --pipeline bloom --shot 90:"$MW_TMP/linux.png"
[ "$MW_STATUS" = 0 ] || mw_fail "Linux run: status $MW_STATUS: $MW_ERR"
linux=$MW_SUMMARY
MW_WIN_RUN_FROM="$MW_TMP/from"
cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
cp "$MW_TMP/walk.dem" "$MW_WIN_RUN_FROM/walk.dem"
mw_wine_run --play walk.dem --pipeline bloom --shot 90:windows.png
[ "$MW_STATUS" = 0 ] || mw_fail "Windows run: status $MW_STATUS: $MW_ERR"
[ "$MW_SUMMARY" = "$linux" ] || mw_fail "the runs ended apart: Windows '$MW_SUMMARY', Linux '$linux'"
win="$MW_WIN_GAME_DIR/windows.png"
[ -f "$win" ] || mw_fail "the Windows run wrote no picture"
cp "$MW_TMP/linux.png" "$MW_ARTIFACTS/wine-shot-linux.png"
cp "$win" "$MW_ARTIFACTS/wine-shot-windows.png"
[ "$(identify -format %wx%h "$win")" = 640x360 ] || mw_fail "the Windows frame is $(identify -format %wx%h "$win"), not 640x360"
colours=$(identify -format %k "$win")
[ "$colours" -gt 200 ] || mw_fail "the Windows frame is nearly blank: $colours colours"
# Pixels further apart than 3 % of the range in any channel, as a share of the frame.
differ=$(compare -metric AE -fuzz 3% "$win" "$MW_TMP/linux.png" null: 2>&1 || true)
share=$(awk -v d="$differ" 'BEGIN { printf "%.4f", d / (640 * 360) }')
mw_log "frame 90: $differ of 230400 pixels differ by more than 3 % ($share)"
awk -v s="$share" 'BEGIN { exit !(s <= 0.01) }' || mw_fail "frame 90 differs from Linux's in $share of its pixels"
