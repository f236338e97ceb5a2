#!/usr/bin/env bash
# One game on every system: the kept demos, recorded on Linux, replay under Wine to the very
# summary line the Linux build gives, checksum of the game state included. Played with the direct
# pipeline (the pipeline only draws) as fast as each build draws.
source "$(dirname "$0")/winelib.sh"
mw_prepare
# The four runs share 840 s, so that a machine too slow for them fails here, saying which run,
# before CTest's time-out of 900 s (tests/CMakeLists.txt) would stop the test without a word.
mw_budget 840
for name in level1 crowded; do
  mw_gives "$name"
  cp "$HERE_BENCH/$name.dem" "$MW_TMP/$name.dem"
  mw_budget_run "$name on Linux"
  mw_run --timedemo "$MW_TMP/$name.dem" --size 1280x720 --pipeline direct "${MW_GIVES[@]}"
  mw_budget_check "$name on Linux"
  [ "$MW_STATUS" = 0 ] && [ -n "$MW_SUMMARY" ] || mw_fail "$name on Linux: status $MW_STATUS, summary '$MW_SUMMARY': $MW_ERR"
  linux=$MW_SUMMARY
  MW_WIN_RUN_FROM="$MW_TMP/from-$name"
  cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
  cp "$HERE_BENCH/$name.dem" "$MW_WIN_RUN_FROM/$name.dem"
  mw_budget_run "$name under Wine"
  mw_wine_run --timedemo "$name.dem" --size 1280x720 --pipeline direct "${MW_GIVES[@]}"
  mw_budget_check "$name under Wine"
  [ "$MW_STATUS" = 0 ] || mw_fail "$name under Wine: status $MW_STATUS: $MW_ERR"
  [ "$MW_SUMMARY" = "$linux" ] || mw_fail "$name: Windows ended as '$MW_SUMMARY', Linux as '$linux'"
  mw_log "$name: the same on both: $linux"
done
