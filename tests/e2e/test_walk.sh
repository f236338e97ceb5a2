#!/usr/bin/env bash
# The knight walks, as a person plays it: after the countdown, holding Right walks the knight
# away from the centre and Left brings it back; the HUD shows five red hearts and a run clock
# that ticks; walking out through a door gap shows the next room with the knight just inside
# its opposite door. The room is random, so the way to a door is found on the screenshot.
source "$(dirname "$0")/lib.sh"

# A 1920x1080 desktop draws the world at zoom 1.5 around the screen centre:
# world (x, y) lands on screen (960 + 1.5 (x - 960), 540 + 1.5 (y - 540)).
FLOOR_X=444 FLOOR_Y=24 FLOOR_W=1032  # the room's floor inside its walls, on screen
CELL=12 CELLS=86                      # the floor as a grid of 8-pixel (world) cells
HEART_X=1530 HEART_Y=78 HEART_STEP=36 # centre of the first HUD heart, and the next below it
CLOCK_CROP="150x50+1505+2"            # the run clock above the hearts

mw_prepare
# Settings with the invincible option on (sixth field): nothing met on the way ends the run.
printf '1,0,0,0,0,1,1,0,0,5,0' >"$MW_TMP/etc/st.000"
mw_start
mw_wait_for "the intro" 90 mw_drawn walk-intro

# ---- Into play: Space through the cards and the title until the room and the HUD show ----
heart_red() { # heart_red N: the N-th heart (from 0) of the last screenshot is red
  local r g b
  read -r r g b < <(mw_pixel "$HEART_X" $((HEART_Y + $1 * HEART_STEP)))
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ]
}
in_play() {
  mw_shot walk-poll >/dev/null
  heart_red 0 && return 0
  mw_key space 0.1
  return 1
}
mw_wait_for "play to start after the countdown" 240 in_play
mw_shot walk-play >/dev/null
for i in 0 1 2 3 4; do heart_red "$i" || mw_fail "heart $((i + 1)) of 5 is not red"; done
mw_log "in play: five red hearts"

# ---- Where the knight is: the centroid of its light armour near where it was last seen ----
KX=960 KY=540
knight_near() { # knight_near X Y R: "x y" of the knight within R pixels of (X, Y), or "none"
  local x0=$(($1 - $3)) y0=$(($2 - $3)) w=$((2 * $3)) h=$((2 * $3))
  [ "$x0" -ge 0 ] || { w=$((w + x0)); x0=0; }
  [ "$y0" -ge 0 ] || { h=$((h + y0)); y0=0; }
  convert "$MW_LAST_SHOT" -crop "${w}x${h}+${x0}+${y0}" +repage -depth 8 txt:- |
    awk -F'[ ,:()]+' -v ox="$x0" -v oy="$y0" 'NR > 1 {
      r = $3; g = $4; b = $5
      lo = r; if (g < lo) lo = g; if (b < lo) lo = b
      hi = r; if (g > hi) hi = g; if (b > hi) hi = b
      if (lo > 115 && hi - lo < 70) { n++; sx += $1; sy += $2 }
    } END { if (n < 30) print "none"; else printf "%d %d\n", sx / n + ox, sy / n + oy }'
}
track() { # track SHOTNAME: a new screenshot and the knight's new place; fails when not seen
  mw_shot "$1" >/dev/null
  local at
  at=$(knight_near "$KX" "$KY" 90)
  [ "$at" != none ] || return 1
  read -r KX KY <<<"$at"
}
# Wait for the knight to stand still: a swing started by the last Space shows the sword.
standing() {
  local x=$KX y=$KY
  track walk-start || return 1
  [ "$KX" -le $((x + 3)) ] && [ "$KX" -ge $((x - 3)) ] && [ "$KY" -le $((y + 3)) ] && [ "$KY" -ge $((y - 3)) ]
}
track walk-start || mw_fail "no knight near the centre of the screen"
mw_wait_for "the knight to stand still" 60 standing
[ "$KX" -gt 910 ] && [ "$KX" -lt 1010 ] || mw_fail "the knight starts at x $KX, not at the centre"
X0=$KX OFFX=$((KX - 960)) OFFY=$((KY - 540)) # the armour's centroid against the knight's centre

# Holds a key in short bursts until a condition on KX holds; bursts shrink near the goal and
# grow when a frame rate too low to notice them leaves the knight where it was.
HOLD=0.3 SPEED=0 # SPEED: screen pixels per second of holding, measured on the way right
walk_until() { # walk_until KEY SHOTNAME TEST...  (TEST is evaluated by [ ] with KX)
  local key=$1 shot=$2 tries=0 before
  shift 2
  while ! eval "[ $* ]"; do
    tries=$((tries + 1))
    [ "$tries" -le 80 ] || return 1
    before=$KX
    mw_key "$key" "$HOLD"
    track "$shot" || continue
    [ "$KX" != "$before" ] || HOLD=$(awk -v h="$HOLD" 'BEGIN { h *= 2; if (h > 1) h = 1; print h }')
  done
}
t0=$(date +%s%N)
# 24 screen pixels (16 in the room): furniture may stand just outside the small start square,
# which leaves the knight at least 20 free pixels to walk in every direction.
walk_until Right walk-right '$KX -ge $((X0 + 24))' || mw_fail "holding Right did not walk the knight away (x $KX)"
SPEED=$(awk -v d=$((KX - X0)) -v ns=$(($(date +%s%N) - t0)) 'BEGIN { print d / (ns / 1e9) }')
mw_log "Right walked the knight from x $X0 to $KX"
# Back to the start: bursts short enough not to overshoot by much.
back_left() {
  local rest=$((KX - X0))
  [ "$rest" -gt 12 ] || return 0
  HOLD=$(awk -v r="$rest" -v s="$SPEED" 'BEGIN { h = (s > 0) ? 0.7 * r / s : 0.2; if (h < 0.08) h = 0.08; if (h > 0.3) h = 0.3; print h }')
  return 1
}
tries=0
until back_left; do
  tries=$((tries + 1))
  [ "$tries" -le 80 ] || mw_fail "holding Left did not bring the knight back (x $KX)"
  mw_key Left "$HOLD"
  track walk-left || true
done
[ "$KX" -ge $((X0 - 30)) ] || mw_fail "Left walked the knight past its start to x $KX"
mw_log "Left brought the knight back to x $KX (start $X0)"

# ---- The run clock ticks ----
convert "$MW_LAST_SHOT" -crop "$CLOCK_CROP" +repage "$MW_TMP/clock-a.png"
clock_ticked() {
  mw_shot walk-clock >/dev/null
  convert "$MW_LAST_SHOT" -crop "$CLOCK_CROP" +repage "$MW_TMP/clock-b.png"
  local n
  n=$(compare -metric AE -fuzz 10% "$MW_TMP/clock-a.png" "$MW_TMP/clock-b.png" null: 2>&1 || true)
  [ "${n%%.*}" -gt 20 ]
}
mw_wait_for "the run clock to tick" 120 clock_ticked
mw_log "the run clock ticks"

# ---- Through a door into the next room ----
# The room is random. The knight starts in the middle of the room, in line with the middle of
# every side, where the door gaps are; a door is taken when the straight way to it is free.
# The floor as cells: a cell is taken when anything brighter than the dark floor is drawn in it.
floor_grid() { # floor_grid SHOT
  convert "$1" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage \
    -separate -evaluate-sequence max -threshold 23.5% -filter box -resize "${CELLS}x${CELLS}!" \
    -depth 8 txt:- >"$MW_TMP/grid.txt"
}
# straight_free SIDE: no taken cell lies on the knight's straight way from the middle of the
# room to the gap on SIDE (the way is as wide as the knight's feet, with a cell to spare); the
# knight's own picture in the middle is not counted.
straight_free() {
  awk -F'[ ,:()]+' -v side="$1" -v C="$CELLS" '
    NR > 1 { t[$2 * C + $1] = ($3 > 0) }
    END {
      m = int(C / 2)
      for (y = m - 6; y <= m + 6; y++) for (x = m - 5; x <= m + 5; x++) t[y * C + x] = 0
      for (i = 0; i < C; i++) for (w = -3; w <= 3; w++) {
        if (side == 1 && i < m) { x = m + w; y = i }
        else if (side == 3 && i > m) { x = m + w; y = i }
        else if (side == 2 && i > m) { x = i; y = m + w }
        else if (side == 4 && i < m) { x = i; y = m + w }
        else continue
        if (t[y * C + x]) exit 1
      }
    }' "$MW_TMP/grid.txt"
}
wall_at() { # wall_at X Y: the border wall is drawn there (blue), not a door gap
  local r g b
  read -r r g b < <(mw_pixel "$1" "$2")
  [ "$b" -gt 90 ] && [ "$b" -gt $((r + 40)) ]
}
floor_changed() { # fraction of the floor that differs between two screenshots, in thousandths
  convert "$1" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage "$MW_TMP/floor-a.png"
  convert "$2" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage "$MW_TMP/floor-b.png"
  local n
  n=$(compare -metric AE -fuzz 10% "$MW_TMP/floor-a.png" "$MW_TMP/floor-b.png" null: 2>&1 || true)
  echo $((${n%%.*} * 1000 / (FLOOR_W * FLOOR_W)))
}
# Where the knight arrives after leaving by a side (screen centre of the armour).
arrive_x() { case $1 in 2) echo $((468 + OFFX)) ;; 4) echo $((1452 + OFFX)) ;; *) echo $((960 + OFFX)) ;; esac; }
arrive_y() { case $1 in 1) echo $((1032 + OFFY)) ;; 3) echo $((48 + OFFY)) ;; *) echo $((540 + OFFY)) ;; esac; }
key_of() { case $1 in 1) echo Up ;; 2) echo Right ;; 3) echo Down ;; 4) echo Left ;; esac; }

# A door the knight can walk straight to from the middle of the room, or nothing.
ROOM0="$MW_TMP/room0.png"  # the room as first seen, written by open_door
open_door() {
  mw_shot walk-room >/dev/null
  cp "$MW_LAST_SHOT" "$ROOM0"
  floor_grid "$ROOM0"
  local side
  for side in 2 4 1 3; do
    case $side in 2) wall_at 1488 540 ;; 4) wall_at 432 540 ;; 1) wall_at 960 12 ;; 3) wall_at 960 1068 ;; esac && continue
    straight_free "$side" && { echo "$side"; return 0; }
  done
  return 0
}
# Holds the key towards SIDE in bursts until the next room shows with the knight at its door.
through_door() {
  local side=$1 key at
  key=$(key_of "$side")
  for _ in $(seq 1 60); do
    mw_key "$key" 0.3
    mw_shot walk-door >/dev/null
    at=$(knight_near "$(arrive_x "$side")" "$(arrive_y "$side")" 90)
    if [ "$at" != none ] && [ "$(floor_changed "$ROOM0" "$MW_LAST_SHOT")" -gt 50 ]; then
      read -r KX KY <<<"$at"
      return 0
    fi
  done
  return 1
}

# A room with no straight way out is left for a new run (End, start again): a new level.
side=$(open_door)
for run in 2 3 4 5 6; do
  [ -z "$side" ] || break
  mw_log "no straight way to a door in this room; a new run"
  mw_stop
  mw_start
  mw_wait_for "play to start after the countdown" 240 in_play
  sleep 1
  side=$(open_door)
done
[ -n "$side" ] || mw_fail "six runs without a straight way to a door"
mw_log "walking out through side $side"
through_door "$side" || mw_fail "the knight did not come through the door gap on side $side"
mw_shot walk-next-room >/dev/null
mw_log "out through side $side: the next room shows, the knight at $KX,$KY by its opposite door"

mw_stop
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
