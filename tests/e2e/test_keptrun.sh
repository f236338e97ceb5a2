#!/usr/bin/env bash
# A run put aside and taken up again goes on exactly as if it had never stopped. For each demo of
# the table and each frame N: one process plays the demo and keeps the run at the end of frame N
# (--putaside-at); a new process in the folder it left takes the run up (--continue) and plays
# the demo's frames after N. It must end on the uninterrupted replay's summary line, checksum
# included. The rows cover a room fight, a crowded room, the bonus stage, the shop, the next-level
# screen, the air strike and the final level; the frames fall before, in and after what each row
# is about.
source "$(dirname "$0")/lib.sh"
mw_prepare
BENCH="$(cd "$(dirname "$0")/../../bench" && pwd)"
source "$(dirname "$0")/keptdemos.sh"

# The bonus stage, the shop and the final level (keptdemos.sh).
mw_kept_demos
# Seed 31's teleport sets the knight down in the exit's room, the exit a step right and down: in,
# the next-level screen waits for Space, then a walk on level 2.
mw_demo "$MW_TMP/nextlevel.dem" --seed 31 --invincible <<'EOF'
30
14 right
50 down
at 200 space
70
60 left
EOF
# The knight stands among the start room's enemies while the air strike's bombers cross it.
mw_demo "$MW_TMP/strike.dem" --seed 1 --invincible <<<"600"

crowded=()
while read -r item; do [ -z "$item" ] || crowded+=(--give "$item"); done <"$BENCH/crowded.give"

# name | demo | frames to put aside at (FRAME:SCREEN: the screen open at that frame, so the row
# stays about what it names) | the frame every run ends on (empty: the demo's end) | options
# given to every run of the demo. The kept demos at 1280x720 end early: software GL
# draws them slowly, and the run's state at their end frame is what is compared.
table() {
  cat <<EOF
room fight|$BENCH/level1.dem|150 360|480|
crowded room|$BENCH/crowded.dem|300|450|$(printf '%q ' "${crowded[@]}")
bonus stage|$MW_TMP/stage.dem|20 160:bonus||--give mario
shop|$MW_TMP/shop.dem|70 110:shop||
next-level screen|$MW_TMP/nextlevel.dem|40 120:nextlevel||--give teleport
air strike|$MW_TMP/strike.dem|230 470||--give air\ strike
final level|$MW_TMP/final.dem|60 150||
EOF
}

checked=0
while IFS='|' read -r name demo frames end extra; do
  eval "opts=($extra)"
  [ -z "$end" ] || opts+=(--frames "$end")
  # Software GL draws the direct pipeline fastest; the world steps the same through any of them.
  mw_play "$demo" --pipeline direct "${opts[@]}"
  whole=$MW_SUMMARY
  for at in $frames; do
    n=${at%%:*}
    MW_RUN_FROM=""
    mw_run --play "$demo" --pipeline direct "${opts[@]}" --putaside-at "$n"
    [ "$MW_STATUS" = 0 ] || mw_fail "$name: putting aside at frame $n ended with status $MW_STATUS: $MW_ERR"
    [ "$(mw_summary frames)" = "$n" ] || mw_fail "$name: the run was put aside at frame $(mw_summary frames), not $n"
    [ -s "$MW_GAME_DIR/etc/rn.000" ] || mw_fail "$name: no kept run after --putaside-at $n"
    [ "$at" = "$n" ] || [ "$(mw_summary screen)" = "${at#*:}" ] ||
      mw_fail "$name: at frame $n the screen was $(mw_summary screen), not ${at#*:}"
    MW_RUN_FROM=$MW_GAME_DIR
    mw_play "$demo" --pipeline direct "${opts[@]}" --continue
    [ "$MW_SUMMARY" = "$whole" ] ||
      mw_fail "$name: taken up at frame $n, the run ended on '$MW_SUMMARY', not on '$whole'"
    [ -e "$MW_GAME_DIR/etc/rn.000" ] && mw_fail "$name: the kept run is still there after it was taken up"
    checked=$((checked + 1))
  done
  mw_log "$name: taken up at frames ${frames//:/ on }, the same end as the whole replay"
done < <(table)
MW_RUN_FROM=""
mw_log "kept runs: $checked put aside and taken up, each ending as the whole replay"
