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
walk_until Right walk-right '$KX -ge $((X0 + 60))' || mw_fail "holding Right did not walk the knight away (x $KX)"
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
# The floor as cells: a cell is taken when anything brighter than the dark floor is drawn in it.
floor_grid() {
  convert "$MW_LAST_SHOT" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage \
    -separate -evaluate-sequence max -threshold 23.5% -filter box -resize "${CELLS}x${CELLS}!" \
    -depth 8 txt:- >"$MW_TMP/grid.txt"
}
# Next move toward the door on SIDE from the knight's cell: "KEY CELLS", "AT" when at the door,
# or "NONE" when the way is blocked. Taken cells grow by the knight's half size, so a free cell
# is a place its feet fit; the knight's own picture is not an obstacle.
next_move() { # next_move SIDE KCELLX KCELLY
  awk -F'[ ,:()]+' -v side="$1" -v kx="$2" -v ky="$3" -v C="$CELLS" '
    NR > 1 { t[$2 * C + $1] = ($3 > 0) }
    END {
      for (y = ky - 5; y <= ky + 5; y++) for (x = kx - 5; x <= kx + 5; x++) t[y * C + x] = 0
      for (y = 0; y < C; y++) for (x = 0; x < C; x++) {
        b = (x < 2 || x > C - 3 || y < 3 || y > C - 4)
        for (dy = -3; dy <= 3 && !b; dy++) for (dx = -2; dx <= 2 && !b; dx++) if (t[(y + dy) * C + x + dx]) b = 1
        free[y * C + x] = !b; d[y * C + x] = -1
      }
      head = 0; tail = 0
      for (i = 41; i <= 45; i++) {
        if (side == 2) { x = C - 3; y = i } else if (side == 4) { x = 2; y = i }
        else if (side == 1) { x = i; y = 3 } else { x = i; y = C - 4 }
        c = y * C + x
        if (free[c]) { d[c] = 0; q[tail++] = c }
      }
      split("0 1 0 -1", ddx, " "); split("-1 0 1 0", ddy, " ")
      while (head < tail) {
        c = q[head++]; x = c % C; y = int(c / C)
        for (k = 1; k <= 4; k++) {
          nx = x + ddx[k]; ny = y + ddy[k]; n = ny * C + nx
          if (nx < 0 || ny < 0 || nx >= C || ny >= C || !free[n] || d[n] >= 0) continue
          d[n] = d[c] + 1; q[tail++] = n
        }
      }
      if (kx < 0 || ky < 0 || kx >= C || ky >= C) { print "NONE"; exit }
      k0 = ky * C + kx
      if (d[k0] == 0) { print "AT"; exit }
      # From the knight cell (or, if its estimate fell on a taken cell, a free one beside it)
      # step downhill; hold the key for as long as the way keeps falling in that direction.
      if (d[k0] < 0) {
        best = -1
        for (r = 1; r <= 2 && best < 0; r++) for (k = 1; k <= 4; k++) {
          nx = kx + r * ddx[k]; ny = ky + r * ddy[k]; n = ny * C + nx
          if (nx < 0 || ny < 0 || nx >= C || ny >= C) continue
          if (d[n] >= 0 && (best < 0 || d[n] < d[best])) { best = n; bk = k }
        }
        if (best < 0) { print "NONE"; exit }
        split("Up Right Down Left", keys, " "); print keys[bk], 1; exit
      }
      bk = 0
      for (k = 1; k <= 4; k++) {
        nx = kx + ddx[k]; ny = ky + ddy[k]; n = ny * C + nx
        if (nx < 0 || ny < 0 || nx >= C || ny >= C) continue
        if (d[n] >= 0 && d[n] < d[k0] && (!bk || d[n] < d[bn])) { bk = k; bn = n }
      }
      run = 1; c = bn
      while (1) {
        n = c + ddy[bk] * C + ddx[bk]
        if (d[n] != d[c] - 1 || d[n] < 0) break
        run++; c = n
      }
      split("Up Right Down Left", keys, " "); print keys[bk], run
    }' "$MW_TMP/grid.txt"
}
wall_at() { # wall_at X Y: the border wall is drawn there (blue), not a door gap
  local r g b
  read -r r g b < <(mw_pixel "$1" "$2")
  [ "$b" -gt 90 ] && [ "$b" -gt $((r + 40)) ]
}
cell_of() { # the knight's cell from its tracked armour
  echo $(((KX - OFFX - FLOOR_X) / CELL)) $(((KY - OFFY - FLOOR_Y) / CELL))
}
floor_changed() { # fraction of the floor that differs between two screenshots, in thousandths
  convert "$1" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage "$MW_TMP/floor-a.png"
  convert "$2" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage "$MW_TMP/floor-b.png"
  local n
  n=$(compare -metric AE -fuzz 10% "$MW_TMP/floor-a.png" "$MW_TMP/floor-b.png" null: 2>&1 || true)
  echo $((${n%%.*} * 1000 / (FLOOR_W * FLOOR_W)))
}

mw_shot walk-room0 >/dev/null
ROOM0="$MW_TMP/room0.png"
cp "$MW_LAST_SHOT" "$ROOM0"
DOORS=""
wall_at 1488 540 || DOORS="$DOORS 2"
wall_at 432 540 || DOORS="$DOORS 4"
wall_at 960 12 || DOORS="$DOORS 1"
wall_at 960 1068 || DOORS="$DOORS 3"
[ -n "$DOORS" ] || mw_fail "the start room shows no door gap"
mw_log "door gaps on sides:$DOORS"

# Where the knight arrives after leaving by a side (screen centre of the armour, one coordinate).
arrive_x() { case $1 in 2) echo $((468 + OFFX)) ;; 4) echo $((1452 + OFFX)) ;; *) echo "$KX" ;; esac; }
arrive_y() { case $1 in 1) echo $((1032 + OFFY)) ;; 3) echo $((48 + OFFY)) ;; *) echo "$KY" ;; esac; }
key_of() { case $1 in 1) echo Up ;; 2) echo Right ;; 3) echo Down ;; 4) echo Left ;; esac; }

# Walks to the door on SIDE and out through it; succeeds once the next room shows.
through_door() {
  local side=$1 polls=0 still=0 move key run hold lastx lasty at ax ay
  mw_shot walk-plan >/dev/null
  floor_grid
  while [ "$polls" -lt 150 ]; do
    polls=$((polls + 1))
    move=$(next_move "$side" $(cell_of))
    [ "$move" != NONE ] || { mw_log "no way to side $side from here"; return 1; }
    if [ "$move" = AT ]; then
      key=$(key_of "$side")
      ax=$(arrive_x "$side") ay=$(arrive_y "$side")
      for _ in $(seq 1 40); do
        mw_key "$key" 0.3
        mw_shot walk-door >/dev/null
        at=$(knight_near "$ax" "$ay" 90)
        if [ "$at" != none ] && [ "$(floor_changed "$ROOM0" "$MW_LAST_SHOT")" -gt 50 ]; then
          read -r KX KY <<<"$at"
          return 0
        fi
      done
      mw_log "stood at the door on side $side but did not come through"
      return 1
    fi
    read -r key run <<<"$move"
    hold=$(awk -v r="$run" -v c="$CELL" -v s="$SPEED" 'BEGIN { h = (s > 0) ? r * c / s : 0.2; if (h < 0.08) h = 0.08; if (h > 1) h = 1; print h }')
    lastx=$KX lasty=$KY
    mw_key "$key" "$hold"
    track walk-nav || { mw_log "lost sight of the knight near $KX,$KY"; return 1; }
    if [ "$KX" = "$lastx" ] && [ "$KY" = "$lasty" ]; then
      still=$((still + 1))
      # Something stands in the way (a moving block passing by): look at the room afresh.
      [ "$still" -lt 3 ] || { floor_grid; still=0; }
    else
      still=0
    fi
  done
  return 1
}
crossed=""
for side in $DOORS; do
  if through_door "$side"; then crossed=$side; break; fi
done
[ -n "$crossed" ] || mw_fail "the knight found no way out through any door gap"
mw_shot walk-next-room >/dev/null
mw_log "out through side $crossed: the next room shows, the knight at $KX,$KY by its opposite door"

mw_stop
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
