#!/usr/bin/env bash
# The last fight, played from a demo on a fixed seed: the run starts in the final room, the boss
# shows with its twenty health squares, fights, falls to the sword, and the win screen comes up
# with the run's time, which is recorded in etc/sc.000.
#
# The demo is written afresh by mw_bossbot, a simple player that runs the game's own frames and
# walks at the boss swinging; the game then replays it. Both runs must end the same: the same
# summary line, and the facts the player noted (where the squares were, when the boss fell).
source "$(dirname "$0")/lib.sh"
: "${MW_BOSSBOT:?MW_BOSSBOT must name the mw_bossbot program}"

SEED=7
SIZE=1280x720
TIMES="300,360,420,480,540,600,720,840,960,1200"

mw_prepare
mw_display
printf '%s' "$TIMES" >"$MW_TMP/etc/sc.000"
# The player runs in a folder of its own: its win records a time as well.
BOT="$MW_TMP/bot"
mkdir "$BOT"
cp -r "$MW_RUN_DIR"/. "$BOT/"
printf '%s' "$TIMES" >"$BOT/etc/sc.000"
( cd "$BOT" && "$MW_BOSSBOT" "$SEED" "$SIZE" "$MW_TMP/boss.demo" ) >"$MW_TMP/bot.log" 2>/dev/null ||
  { cat "$MW_TMP/bot.log"; mw_fail "the player did not win the fight on seed $SEED"; }
cat "$MW_TMP/bot.log"
fact() { awk -v k="$1" '$1 == k' "$MW_TMP/bot.log"; }
read -r _ SQ_FRAME SQ_X SQ_Y SQ_W SQ_H <<<"$(fact squares)"
read -r _ HP_FRAME HP_LEFT <<<"$(fact hp)"
read -r _ WIN_FRAME WIN_TIME <<<"$(fact win)"
EXPECTED_SUMMARY=$(fact summary)
[ -n "$WIN_FRAME" ] && [ -n "$SQ_FRAME" ] && [ -n "$HP_FRAME" ] || mw_fail "the player's notes are incomplete"
[ "$HP_LEFT" -gt 0 ] && [ "$HP_LEFT" -lt 20 ] || mw_fail "after frame $HP_FRAME the boss had $HP_LEFT hit points: no fight"

SHOTS="$MW_ARTIFACTS/boss"
WIN_SHOT=$((WIN_FRAME + 60))
( cd "$MW_TMP" && ./mosswick --play boss.demo --shot "$SQ_FRAME:$SHOTS-squares.png" \
    --shot "$HP_FRAME:$SHOTS-fight.png" --shot "$WIN_SHOT:$SHOTS-win.png" ) >"$MW_TMP/game.log" 2>&1 ||
  mw_fail "the replay ended with status $?"
SUMMARY=$(grep '^summary ' "$MW_TMP/game.log" || true)
mw_log "replay: $SUMMARY"
[ "$SUMMARY" = "$EXPECTED_SUMMARY" ] || mw_fail "the replay ended as '$SUMMARY', the player's run as '$EXPECTED_SUMMARY'"
case "$SUMMARY" in *" level=6 "*) ;; *) mw_fail "the replay did not end on the last level" ;; esac

# The health squares: a row of red under the boss. With twenty full squares most of the row is red.
red=$(convert "$SHOTS-squares.png" -crop "$((SQ_W + 2))x$((SQ_H + 4))+$((SQ_X - 1))+$((SQ_Y - 2))" -depth 8 txt:- |
  awk -F'[(),]' 'NR > 1 && $2 > 150 && $3 < 110 && $4 < 110 { n++ } END { print n + 0 }')
mw_log "red pixels in the health row at frame $SQ_FRAME: $red"
[ "$red" -ge 40 ] || mw_fail "no row of red health squares under the boss at frame $SQ_FRAME ($red red pixels)"

# The win screen: black but for its picture and words; the time is frozen at the kill.
bright=$(mw_mean 0 0 1280 720 "$SHOTS-win.png")
[ "$bright" -lt 60 ] || mw_fail "frame $WIN_SHOT does not look like the win screen (mean $bright)"
mw_drawn_file() { [ "$(convert "$1" -colorspace Gray -format '%[fx:int(255*maxima)]' info:)" -gt 200 ]; }
mw_drawn_file "$SHOTS-win.png" || mw_fail "the win screen at frame $WIN_SHOT is empty"
case "$SUMMARY" in *" time=$WIN_TIME "*) ;; *) mw_fail "the run clock did not stop at $WIN_TIME" ;; esac

# The time is recorded: it takes the slowest entry's place, and the table stays sorted.
secs=$(( 10#${WIN_TIME%%:*} * 60 + 10#${WIN_TIME##*:} ))
expected=$(printf '%s\n' "${TIMES//,/ }" | tr ' ' '\n' | head -n 9 | { cat; echo "$secs"; } | sort -n | paste -sd,)
recorded=$(cat "$MW_TMP/etc/sc.000")
[ "$recorded" = "$expected" ] || mw_fail "etc/sc.000 holds '$recorded', expected '$expected'"
mw_log "boss fell at frame $WIN_FRAME, time $WIN_TIME recorded: $recorded"
