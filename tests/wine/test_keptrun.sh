#!/usr/bin/env bash
# A run put aside on Windows (%APPDATA%\Mosswick\rn.000) is taken up at the next start exactly
# where it stood.
# The table: a demo played under Wine and kept at the end of frame N (--putaside-at), then taken
# up by a new start (--continue) fed the demo's frames after N, ends on the summary line of the
# whole demo replayed without a stop, checksum included (the Linux replay: the kept demos end the
# same on both systems, wine/test_demos.sh). One frame per row, in a room fight, in the shop, in
# the bonus stage and on level 6, so the Windows file of each kind of world reads back whole.
# The restart: a fight, its keys played from a demo, left through the options menu's "exit" keeps the run;
# the next start takes it up (--continue), gives the countdown and plays on, recording. The
# recorded demo holds the whole run from its first frame and replays to the same end and picture.
source "$(dirname "$0")/winelib.sh"
source "$(dirname "$0")/../e2e/keptdemos.sh"
mw_prepare
# Well under CTest's 900 s: a machine too slow for the runs fails here, naming the run.
mw_budget 600
# A first short run, which makes the Wine prefix when this test is the first to need it.
mw_budget_run "the first start"
mw_wine_run --seed 3 --skip-intro --frames 2 --size 640x360
[ "$MW_STATUS" = 0 ] || mw_fail "the first start: status $MW_STATUS: $MW_ERR"
mw_wine_fresh_state
kept="$(mw_appdata)/Mosswick/rn.000"

# Seed 5's start room: the knight stands and swings while its enemies come to him (one falls
# between frames 180 and 240).
{ for f in $(seq 20 12 240); do echo "at $f space"; done; echo 20; } | mw_demo "$MW_TMP/fight.dem" --seed 5 --invincible
# The bonus stage, the shop and the final level, as on Linux (keptdemos.sh).
mw_kept_demos
MW_WIN_RUN_FROM="$MW_TMP/from"
cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
cp "$MW_TMP/fight.dem" "$MW_TMP/shop.dem" "$MW_TMP/stage.dem" "$MW_TMP/final.dem" "$MW_WIN_RUN_FROM/"

# name | demo (in the Windows run folder) | frame to put aside at | options given to every run
# of the demo; each run plays the demo to its end
table() {
  cat <<'EOF'
room fight|fight.dem|180|
shop|shop.dem|110|
bonus stage|stage.dem|160|--give mario
final level|final.dem|150|
EOF
}

while IFS='|' read -r name demo n extra; do
  eval "opts=($extra)"
  # Software GL draws the direct pipeline fastest; the world steps the same through any of them.
  mw_budget_run "$name on Linux"
  mw_play "$MW_WIN_RUN_FROM/$demo" --pipeline direct "${opts[@]}"
  whole=$MW_SUMMARY
  mw_budget_run "$name: put aside at $n"
  mw_wine_run --play "$demo" --pipeline direct "${opts[@]}" --putaside-at "$n"
  mw_budget_check "$name: put aside at $n"
  [ "$MW_STATUS" = 0 ] || mw_fail "$name: putting aside at frame $n ended with status $MW_STATUS: $MW_ERR"
  [ "$(mw_summary frames)" = "$n" ] || mw_fail "$name: the run was put aside at frame $(mw_summary frames), not $n"
  [ -s "$kept" ] || mw_fail "$name: no kept run in %APPDATA%\\Mosswick after --putaside-at $n"
  [ -e "$MW_WIN_GAME_DIR/etc/rn.000" ] && mw_fail "$name: the run was kept beside the game, not in %APPDATA%"
  mw_budget_run "$name: taken up"
  mw_wine_run --play "$demo" --pipeline direct "${opts[@]}" --continue
  mw_budget_check "$name: taken up"
  [ "$MW_STATUS" = 0 ] || mw_fail "$name: taking the run up ended with status $MW_STATUS: $MW_ERR"
  [ "$MW_SUMMARY" = "$whole" ] ||
    mw_fail "$name: taken up at frame $n, the run ended on '$MW_SUMMARY', not on the whole replay's '$whole'"
  [ -e "$kept" ] && mw_fail "$name: the kept run is still there after it was taken up"
  # A run started afresh from the demo's first frame would end the same: it must not have been.
  [ -e "$kept.bad" ] && mw_fail "$name: the kept run was refused and moved aside: $MW_ERR"
  grep -q 'a new run starts' <<<"$MW_ERR" && mw_fail "$name: the kept run was not taken up: $MW_ERR"
  mw_log "$name: put aside at $n and taken up, the same end as the whole replay"
done < <(table)

# ---- The restart: "exit" in the menu, start again, continue ----------------------------------
# A demo played with --continue is the player's own run when nothing is kept yet: leaving it
# through the menu keeps it, as a player's keys would. The fight of the table's first row, then
# Escape, Up from the first entry to "exit", Space for the question (on N), Y.
{
  for f in $(seq 20 12 176); do echo "at $f space"; done
  printf 'at 185 escape\nat 200 upPressed\nat 215 space\nat 230 keyY\n30\n'
} | mw_demo "$MW_TMP/leave.dem" --seed 5 --invincible
cp "$MW_TMP/leave.dem" "$MW_WIN_RUN_FROM/"
mw_budget_run "the fight left through exit"
mw_wine_run --continue --play leave.dem --pipeline direct
mw_budget_check "the fight left through exit"
[ "$MW_STATUS" = 0 ] || mw_fail "the fight left through exit: status $MW_STATUS: $MW_ERR"
[ "$(mw_summary frames)" = 230 ] || mw_fail "exit left the game at frame $(mw_summary frames), not 230: $MW_SUMMARY"
[ -s "$kept" ] || mw_fail "leaving through exit kept no run in %APPDATA%\\Mosswick"
left=$MW_SUMMARY
head -n 3 "$kept" | tail -n 1 | tr -d '\r' | grep -qx 'level 1' || mw_fail "the kept run's head: $(head -n 5 "$kept")"
mw_log "kept by exit: $left"

# Taken up at the next start, with the countdown, and played on to frame 400 (the countdown's
# frames are not the run's); the picture of the last frame is kept.
mw_budget_run "the run taken up"
mw_wine_run --continue --record whole.dem --frames 400 --size 640x360 --pipeline direct --shot 400:continued.png
mw_budget_check "the run taken up"
[ "$MW_STATUS" = 0 ] || mw_fail "the run taken up: status $MW_STATUS: $MW_ERR"
[ -e "$kept" ] && mw_fail "the kept file is still there once the run is back in play"
[ "$(mw_summary frames)" = 400 ] || mw_fail "the run taken up ended at frame $(mw_summary frames), not 400: $MW_SUMMARY"
continued=$MW_SUMMARY
cp "$MW_WIN_GAME_DIR/continued.png" "$MW_ARTIFACTS/wine-keptrun-continued.png"
cp "$MW_WIN_GAME_DIR/whole.dem" "$MW_TMP/whole.dem"
tr -d '\r' <"$MW_TMP/whole.dem" | grep -qx kept || mw_fail "the recorded demo does not mark where the run was taken up"
# The recorded demo is the whole run, from its first frame, through the exit, to frame 400.
mw_budget_run "the whole run replayed"
mw_play "$MW_TMP/whole.dem" --pipeline direct --shot 400:"$MW_TMP/replayed.png"
[ "$MW_SUMMARY" = "$continued" ] || mw_fail "the whole run's demo replays to '$MW_SUMMARY', not '$continued'"
cp "$MW_TMP/replayed.png" "$MW_ARTIFACTS/wine-keptrun-replayed.png"
differ=$(compare -metric AE -fuzz 3% "$MW_WIN_GAME_DIR/continued.png" "$MW_TMP/replayed.png" null: 2>&1 || true)
share=$(awk -v d="$differ" 'BEGIN { printf "%.4f", d / (640 * 360) }')
awk -v s="$share" 'BEGIN { exit !(s <= 0.01) }' || mw_fail "frame 400 of the run taken up differs from the replay's in $share of its pixels"
mw_log "taken up and played on: $continued; the recorded demo replays to it (pictures differ in $share)"
