#!/usr/bin/env bash
# The last fight, played from a demo on a fixed seed: the run starts in the final room, the boss
# shows with its twenty health squares, fights, falls to the sword, and the win screen comes up
# with the run's time, which is recorded in etc/sc.000.
#
# The demo is written afresh by mw_bossbot, a simple player that runs the game's own frames and
# walks at the boss swinging; the game then replays it. Both runs must end alike: the same
# summary line, and the facts the player noted (where the squares were, when the boss fell).
# 1280x720 shows the room at zoom 1, where the 4-pixel health squares can be told apart. The
# player cannot die (the invincible option): the test is about the boss, not about dodging.
source "$(dirname "$0")/lib.sh"
: "${MW_BOSSBOT:?MW_BOSSBOT must name the mw_bossbot program}"

SEED=7
SIZE=1280x720
TIMES="300,360,420,480,540,600,720,840,960,1200"

mw_prepare
mw_display
# Both runs start from the same best times; the player runs in a folder of its own, as its win
# records a time as well.
MW_RUN_FROM="$MW_TMP/start"
mkdir "$MW_RUN_FROM"
cp -r "$MW_RUN_DIR"/. "$MW_RUN_FROM/"
printf '%s' "$TIMES" >"$MW_RUN_FROM/etc/sc.000"
BOT="$MW_TMP/bot"
mkdir "$BOT"
cp -r "$MW_RUN_FROM"/. "$BOT/"
# The player walks straight through the boss's volleys and the room's traps, so it plays with the
# invincible option on (the sixth field of the settings); the demo carries the option to the replay.
settings=$(awk -F, -v OFS=, '{ $6 = 1; print }' "$BOT/etc/st.000")
printf '%s' "$settings" >"$BOT/etc/st.000"
( cd "$BOT" && timeout 400 "$MW_BOSSBOT" "$SEED" "$SIZE" "$MW_TMP/boss.demo" ) >"$MW_TMP/bot.log" 2>/dev/null ||
  { cat "$MW_TMP/bot.log"; mw_fail "the player did not win the fight on seed $SEED"; }
cat "$MW_TMP/bot.log"
fact() { awk -v k="$1" '$1 == k' "$MW_TMP/bot.log"; }
# The start of the fight and its middle: the frame, where the health squares lie, the hit points.
read -r _ SQ_FRAME SQ_X SQ_Y SQ_W SQ_H <<<"$(fact squares | sed -n 1p)"
read -r _ _ START_HP <<<"$(fact hp | sed -n 1p)"
read -r _ MID_FRAME MID_X MID_Y MID_W MID_H <<<"$(fact squares | sed -n 2p)"
read -r _ _ MID_HP <<<"$(fact hp | sed -n 2p)"
read -r _ WIN_FRAME WIN_TIME <<<"$(fact win)"
BOT_SUMMARY=$(fact summary)
[ -n "$WIN_FRAME" ] && [ -n "$SQ_FRAME" ] && [ -n "$MID_FRAME" ] || mw_fail "the player's notes are incomplete"
[ "$START_HP" = 20 ] || mw_fail "at frame $SQ_FRAME the boss had $START_HP hit points, not 20"
[ "$MID_HP" -gt 0 ] && [ "$MID_HP" -lt 20 ] || mw_fail "at frame $MID_FRAME the boss had $MID_HP hit points: no fight"

SHOTS="$MW_ARTIFACTS/boss"
WIN_SHOT=$((WIN_FRAME + 60))
mw_play "$MW_TMP/boss.demo" --shot "$SQ_FRAME:$SHOTS-start.png" --shot "$MID_FRAME:$SHOTS-fight.png" \
  --shot "$WIN_SHOT:$SHOTS-win.png"
[ "$MW_SUMMARY" = "$BOT_SUMMARY" ] || mw_fail "the replay ended as '$MW_SUMMARY', the player's run as '$BOT_SUMMARY'"
[ "$(mw_summary level)" = 6 ] || mw_fail "the replay did not end on the last level"

# The health squares: along the row under the boss, one red run per hit point left. The player
# notes where they are after its frame's step, and the picture shows them where they were drawn,
# which can be a step of the boss earlier, so every pixel row a few pixels round the note is read
# and the fullest one counts.
redruns() { # redruns SHOT X Y W H
  convert "$1" -crop "$(($4 + 8))x$(($5 + 8))+$(($2 - 4))+$(($3 - 4))" -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p' |
    awk '{ red = $3 > 150 && $4 < 110 && $5 < 110; if (red && !was[$2]) n[$2]++; was[$2] = red }
         END { best = 0; for (y in n) if (n[y] > best) best = n[y]; print best }'
}
seen=$(redruns "$SHOTS-start.png" "$SQ_X" "$SQ_Y" "$SQ_W" "$SQ_H")
[ "$seen" = 20 ] || mw_fail "frame $SQ_FRAME shows $seen red health squares under the boss, not 20"
seen=$(redruns "$SHOTS-fight.png" "$MID_X" "$MID_Y" "$MID_W" "$MID_H")
[ "$seen" = "$MID_HP" ] || mw_fail "frame $MID_FRAME shows $seen red health squares, the boss has $MID_HP hit points"
mw_log "the boss shows 20 health squares at frame $SQ_FRAME and $MID_HP at frame $MID_FRAME"

# The win screen: black round its picture and words, and the clock stopped at the kill.
[ "$(mw_mean 0 0 1280 720 "$SHOTS-win.png")" -lt 60 ] || mw_fail "frame $WIN_SHOT does not look like the win screen"
[ "$(convert "$SHOTS-win.png" -colorspace Gray -format '%[fx:int(255*maxima)]' info:)" -gt 200 ] ||
  mw_fail "the win screen at frame $WIN_SHOT is empty"
[ "$(mw_summary time)" = "$WIN_TIME" ] || mw_fail "the run clock did not stop at $WIN_TIME"

# The time is recorded: it takes the slowest entry's place, and the table stays sorted.
secs=$(( 10#${WIN_TIME%%:*} * 60 + 10#${WIN_TIME##*:} ))
expected=$(tr ',' '\n' <<<"$TIMES" | head -n 9 | { cat; echo "$secs"; } | sort -n | paste -sd,)
recorded=$(cat "$MW_GAME_DIR/etc/sc.000")
[ "$recorded" = "$expected" ] || mw_fail "etc/sc.000 holds '$recorded', expected '$expected'"
mw_log "the boss fell at frame $WIN_FRAME; the time $WIN_TIME is recorded: $recorded"
