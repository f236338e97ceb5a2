#!/usr/bin/env bash
# Rooms are furnished and a spring throws the knight, as a person plays it: the start room
# shows small objects standing still on the floor, plants among them; then the knight walks up
# to a spring, steps onto it while pushing toward it, and is thrown the other way. Levels are
# random, so springs are found on the screenshot by the pink edge of their plate; a room
# without a reachable spring is left through a door for the next one.
source "$(dirname "$0")/lib.sh"

# A 1920x1080 desktop draws the world at zoom 1.5 around the screen centre.
FLOOR_X=444 FLOOR_Y=24 FLOOR_W=1032  # the room's floor inside its walls, on screen
CELL=12 CELLS=86                      # the floor as a grid of 8-pixel (world) cells
HEART_X=1530 HEART_Y=78               # the first HUD heart

mw_prepare
# Settings with the invincible option on (sixth field): nothing met on the way ends the run.
printf '1,0,0,0,0,1,1,0,0,5,0' >"$MW_TMP/etc/st.000"
mw_start
mw_wait_for "the intro" 90 mw_drawn furn-intro

in_play() {
  mw_shot furn-poll >/dev/null
  local r g b
  read -r r g b < <(mw_pixel "$HEART_X" "$HEART_Y")
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ] && return 0
  mw_key space 0.1
  return 1
}
mw_wait_for "play to start after the countdown" 240 in_play

# ---- The knight: the centroid of its light, blue-grey armour near where it was last seen ------
# (statues are a neutral grey, so they do not pass for the knight)
KX=960 KY=540
knight_in() { # knight_in X0 Y0 W H: "x y" of the knight's armour within that screen box, or "none"
  local x0=$1 y0=$2 w=$3 h=$4
  [ "$x0" -ge 0 ] || { w=$((w + x0)); x0=0; }
  [ "$y0" -ge 0 ] || { h=$((h + y0)); y0=0; }
  convert "$MW_LAST_SHOT" -crop "${w}x${h}+${x0}+${y0}" +repage -depth 8 txt:- |
    awk -F'[ ,:()]+' -v ox="$x0" -v oy="$y0" 'NR > 1 {
      r = $3; g = $4; b = $5
      lo = r; if (g < lo) lo = g; if (b < lo) lo = b
      hi = r; if (g > hi) hi = g; if (b > hi) hi = b
      if (lo > 150 && hi - lo < 70 && b - r >= 20) { n++; sx += $1; sy += $2 }
    } END { if (n < 30) print "none"; else printf "%d %d\n", sx / n + ox, sy / n + oy }'
}
knight_near() { knight_in $(($1 - $3)) $(($2 - $3)) $((2 * $3)) $((2 * $3)); }
track() { # track SHOTNAME: a new screenshot and the knight's new place; fails when not seen
  mw_shot "$1" >/dev/null
  local at
  at=$(knight_near "$KX" "$KY" 90)
  [ "$at" != none ] || at=$(knight_near "$KX" "$KY" 200)
  [ "$at" != none ] || return 1
  read -r KX KY <<<"$at"
}
track furn-start || mw_fail "no knight near the centre of the screen"
OFFX=$((KX - 960)) OFFY=$((KY - 540)) # the armour's centroid against the knight's centre

# ---- Furnishings of the start room ----------------------------------------------------------
# Small things that stand still: bright on two screenshots a second apart (moving blocks have
# moved on meanwhile), away from the knight, smaller than any inner block and not filled
# rectangles like the bricks of the blocks.
still_things() { # still_things A B: how many
  local a=$1 b=$2 kx=$((KX - OFFX - FLOOR_X)) ky=$((KY - OFFY - FLOOR_Y))
  for f in "$a" "$b"; do
    convert "$f" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage -separate \
      -evaluate-sequence max -threshold 30% "$f.mask.png"
  done
  convert "$a.mask.png" "$b.mask.png" -compose multiply -composite \
    -fill black -draw "rectangle $((kx - 60)),$((ky - 70)) $((kx + 60)),$((ky + 70))" \
    -morphology Dilate Square:1 -define connected-components:verbose=true \
    -define connected-components:area-threshold=30 -connected-components 8 null: 2>/dev/null |
    awk 'NR > 1 && $NF ~ /\(255/ {
      split($2, s, /[x+]/)
      if (s[1] <= 90 && s[2] <= 90 && $4 < 0.85 * s[1] * s[2]) n++
    } END { print n + 0 }'
}
# Plain green on the floor (one pixel in four looked at): plants, which every room has, and
# oil barrels; the floor of the first level is red and its walls and blocks blue.
green_pixels() {
  convert "$1" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage -sample 50% \
    -fx 'g - max(r, b) > 0.12 && g > 0.2 ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:
}
mw_shot furn-room0-a >/dev/null
A="$MW_TMP/room0-a.png"
cp "$MW_LAST_SHOT" "$A"
sleep 1
mw_shot furn-room0 >/dev/null
B="$MW_TMP/room0-b.png"
cp "$MW_LAST_SHOT" "$B"
things=$(still_things "$A" "$B")
greens=$(green_pixels "$B")
mw_log "start room: $things small things standing still, $greens green pixels"
# Every room has at least a skull, a plant and a mushroom, but one tinted dark by its random
# colour can fall under the brightness cut, so two seen is enough; the plants are checked apart.
[ "$things" -ge 2 ] || mw_fail "the start room shows only $things small objects (skulls, plants and mushrooms are missing)"
[ "$greens" -ge 15 ] || mw_fail "no plant shows in the start room"

# ---- Springs --------------------------------------------------------------------------------
# A spring's plate has a pink edge on the side it throws toward, with red just behind it.
# Prints "x y dir" per spring (screen centre of the plate edge; dir 1 up, 2 right, 3 down, 4 left).
springs_in() {
  local f=$1
  convert "$f" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage -alpha set -fuzz 10% \
    -transparent '#F088B4' -alpha extract -negate -morphology Dilate Square:1 \
    -define connected-components:verbose=true -define connected-components:area-threshold=40 \
    -connected-components 8 null: 2>/dev/null |
    awk 'NR > 1 && $NF ~ /\(255/ { split($2, s, /[x+]/); split($3, c, ","); print s[1], s[2], s[3], s[4], int(c[1]), int(c[2]) }' |
    while read -r w h x y cx cy; do
      # Red plate pixels around the edge tell which side the plate is on.
      local gx=$((x - 9)) gy=$((y - 9)) red
      [ "$gx" -ge 0 ] || gx=0
      [ "$gy" -ge 0 ] || gy=0
      red=$(convert "$f" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage \
        -crop "$((w + 18))x$((h + 18))+${gx}+${gy}" +repage -depth 8 txt:- |
        awk -F'[ ,:()]+' -v ox="$gx" -v oy="$gy" 'NR > 1 {
          if ($3 > 180 && $4 < 90 && $5 < 100) { n++; sx += $1; sy += $2 }
        } END { if (n < 6) print "none"; else printf "%d %d\n", sx / n + ox, sy / n + oy }')
      [ "$red" != none ] || continue
      local rx ry dir
      read -r rx ry <<<"$red"
      if [ "$w" -ge "$h" ]; then
        if [ "$ry" -gt "$cy" ]; then dir=1; else dir=3; fi
      else
        if [ "$rx" -lt "$cx" ]; then dir=2; else dir=4; fi
      fi
      echo $((cx + FLOOR_X)) $((cy + FLOOR_Y)) "$dir"
    done
}

# ---- Walking by the floor grid ----------------------------------------------------------------
# A cell is taken when anything brighter than the dark floor is drawn in it.
floor_grid() {
  convert "$MW_LAST_SHOT" -crop "${FLOOR_W}x${FLOOR_W}+${FLOOR_X}+${FLOOR_Y}" +repage \
    -separate -evaluate-sequence max -threshold 23.5% -filter box -resize "${CELLS}x${CELLS}!" \
    -depth 8 txt:- >"$MW_TMP/grid.txt"
}
cell_of() { echo $(((KX - OFFX - FLOOR_X) / CELL)) $(((KY - OFFY - FLOOR_Y) / CELL)); }
# Next move from the knight's cell toward a goal: the cells "x0 y0 x1 y1" (a box). Prints
# "KEY CELLS", "AT" when the knight's cell is in the goal, or "NONE" when the way is blocked.
# Taken cells grow by the knight's half size, so a free cell is a place its feet fit; the
# knight's own picture and the goal box are not obstacles. Cells where the knight was found
# not to pass (bans.txt, "x y" lines) are not free whatever the picture says.
next_move() { # next_move "X0 Y0 X1 Y1" KCELLX KCELLY
  awk -F'[ ,:()]+' -v goal="$1" -v kx="$2" -v ky="$3" -v C="$CELLS" '
    FILENAME ~ /bans/ { ban[$2 * C + $1] = 1; next }
    FNR > 1 { t[$2 * C + $1] = ($3 > 0) }
    END {
      split(goal, g, " ")
      for (y = ky - 5; y <= ky + 5; y++) for (x = kx - 5; x <= kx + 5; x++) t[y * C + x] = 0
      for (y = g[2]; y <= g[4]; y++) for (x = g[1]; x <= g[3]; x++) t[y * C + x] = 0
      for (y = 0; y < C; y++) for (x = 0; x < C; x++) {
        b = (x < 2 || x > C - 3 || y < 3 || y > C - 4 || ban[y * C + x])
        for (dy = -3; dy <= 3 && !b; dy++) for (dx = -2; dx <= 2 && !b; dx++) if (t[(y + dy) * C + x + dx]) b = 1
        free[y * C + x] = !b; d[y * C + x] = -1
      }
      k0 = ky * C + kx
      if (kx >= g[1] && kx <= g[3] && ky >= g[2] && ky <= g[4]) { print "AT"; exit }
      head = 0; tail = 0
      for (y = g[2]; y <= g[4]; y++) for (x = g[1]; x <= g[3]; x++) {
        c = y * C + x
        if (x >= 0 && y >= 0 && x < C && y < C && free[c]) { d[c] = 0; q[tail++] = c }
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
      split("Up Right Down Left", keys, " ")
      if (d[k0] < 0) {
        best = -1
        for (r = 1; r <= 2 && best < 0; r++) for (k = 1; k <= 4; k++) {
          n = (ky + r * ddy[k]) * C + kx + r * ddx[k]
          if (d[n] >= 0 && (best < 0 || d[n] < d[best])) { best = n; bk = k }
        }
        if (best < 0) { print "NONE"; exit }
        print keys[bk], 1; exit
      }
      bk = 0
      for (k = 1; k <= 4; k++) {
        n = (ky + ddy[k]) * C + kx + ddx[k]
        if (d[n] >= 0 && d[n] < d[k0] && (!bk || d[n] < d[bn])) { bk = k; bn = n }
      }
      run = 1; c = bn
      while (1) {
        n = c + ddy[bk] * C + ddx[bk]
        if (d[n] != d[c] - 1 || d[n] < 0) break
        run++; c = n
      }
      print keys[bk], run
    }' "$MW_TMP/bans.txt" "$MW_TMP/grid.txt"
}
# Walks the knight into the goal box of cells, looking at the room once at the start; where a
# step turns out blocked (something beside the knight that its own picture hid), the cells
# ahead are banned and the way is planned around them.
SPEED=0 # screen pixels per second of holding a key, measured on the first steps
walk_to() { # walk_to "X0 Y0 X1 Y1"
  local goal=$1 polls=0 stuck=0 move key run hold lastx lasty t0 cx cy i
  floor_grid
  : >"$MW_TMP/bans.txt"
  while [ "$polls" -lt 50 ]; do
    polls=$((polls + 1))
    move=$(next_move "$goal" $(cell_of))
    [ -z "${MW_DEBUG:-}" ] || mw_log "walk to $goal: knight $KX,$KY cell $(cell_of): $move"
    [ "$move" != NONE ] || { mw_log "no way from $KX,$KY to cells $goal"; return 1; }
    [ "$move" != AT ] || return 0
    read -r key run <<<"$move"
    # Short bursts, so the knight stays within sight of where it was last seen.
    hold=$(awk -v r="$run" -v c="$CELL" -v s="$SPEED" 'BEGIN { if (r > 5) r = 5; h = (s > 0) ? r * c / s : 0.15; if (h < 0.08) h = 0.08; if (h > 0.4) h = 0.4; print h }')
    lastx=$KX lasty=$KY
    t0=$(date +%s%N)
    mw_key "$key" "$hold"
    t0=$(($(date +%s%N) - t0))
    track furn-walk || { mw_log "lost sight of the knight near $lastx,$lasty"; return 1; }
    if [ $(( (KX - lastx) * (KX - lastx) + (KY - lasty) * (KY - lasty) )) -lt 36 ]; then
      stuck=$((stuck + 1))
      [ "$stuck" -lt 6 ] || { mw_log "stuck at $KX,$KY on the way to cells $goal"; return 1; }
      # A moving block may have come by: look at the room afresh as well.
      floor_grid
      read -r cx cy <<<"$(cell_of)"
      for i in 1 2 3; do
        case $key in
          Up) echo "$cx $((cy - i))" ;; Down) echo "$cx $((cy + i))" ;;
          Left) echo "$((cx - i)) $cy" ;; Right) echo "$((cx + i)) $cy" ;;
        esac
      done >>"$MW_TMP/bans.txt"
    else
      [ "$SPEED" != 0 ] || SPEED=$(awk -v dx=$((KX - lastx)) -v dy=$((KY - lasty)) -v ns="$t0" \
        'BEGIN { d = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy); print d / (ns / 1e9) }')
    fi
  done
  return 1
}
key_of() { case $1 in 1) echo Up ;; 2) echo Right ;; 3) echo Down ;; 4) echo Left ;; esac; }
back_of() { case $1 in 1) echo 3 ;; 2) echo 4 ;; 3) echo 1 ;; 4) echo 2 ;; esac; }

# Walks up to the spring at (X, Y) throwing toward DIR, then pushes toward it; succeeds when
# the knight is thrown DIR-ward while only the opposite key is held.
try_spring() { # try_spring X Y DIR
  local sx=$1 sy=$2 dir=$3 px=$1 py=$2 gx gy key before after k at
  # Stand a knight's length in front of the plate (the knight's centre; cells are its feet).
  case $dir in
    1) py=$((sy - 84)) ;; 2) px=$((sx + 72)) ;; 3) py=$((sy + 84)) ;; 4) px=$((sx - 72)) ;;
  esac
  gx=$(((px - FLOOR_X) / CELL)) gy=$(((py - FLOOR_Y) / CELL))
  local goal="$((gx - 2)) $((gy - 2)) $((gx + 2)) $((gy + 2))"
  walk_to "$goal" || walk_to "$goal" || { mw_log "no way to the spring at $sx,$sy"; return 1; }
  mw_log "in front of the spring at $sx,$sy (throws toward $dir), knight at $KX,$KY"
  key=$(key_of "$(back_of "$dir")")
  local bx by moved pre
  far_apart() { # far_apart "X1 Y1" "X2 Y2": more than 40 pixels apart
    local x1 y1 x2 y2
    read -r x1 y1 <<<"$1"
    read -r x2 y2 <<<"$2"
    [ $(( (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) )) -gt 1600 ]
  }
  # The line beyond where the knight stands, clear of its own picture (and of the spring's
  # steel coil, which looks like armour).
  beyond() {
    case $dir in
      1) knight_in $((bx - 60)) $((by - 480)) 120 420 ;;
      3) knight_in $((bx - 60)) $((by + 60)) 120 420 ;;
      2) knight_in $((bx + 60)) $((by - 70)) 420 140 ;;
      4) knight_in $((bx - 480)) $((by - 70)) 420 140 ;;
    esac
  }
  for k in $(seq 1 12); do
    bx=$KX by=$KY
    pre=$(beyond)  # anything there that only looks like the knight
    mw_key "$key" 0.15
    mw_shot furn-push >/dev/null
    at=$(beyond)
    if [ "$at" != none ] && { [ "$pre" = none ] || far_apart "$at" "$pre"; }; then
      read -r KX KY <<<"$at"
      case $dir in 1) moved=$((by - KY)) ;; 2) moved=$((KX - bx)) ;; 3) moved=$((KY - by)) ;; 4) moved=$((bx - KX)) ;; esac
      mw_log "thrown $moved pixels toward $dir while pushing $key"
      mw_shot furn-thrown >/dev/null
      return 0
    fi
    # Not yet: still on its way to the plate.
    at=$(knight_near "$bx" "$by" 45)
    [ "$at" = none ] || read -r KX KY <<<"$at"
  done
  mw_log "pushing onto the spring at $sx,$sy threw nothing"
  return 1
}

# Through a door gap into the next room: the gaps are the unbroken-wall test of the four sides.
wall_at() {
  local r g b
  read -r r g b < <(mw_pixel "$1" "$2")
  [ "$b" -gt 90 ] && [ "$b" -gt $((r + 40)) ]
}
next_room() {
  mw_shot furn-doors >/dev/null
  local here="$MW_TMP/here.png" side goal key n
  cp "$MW_LAST_SHOT" "$here"
  for side in 2 4 1 3; do
    case $side in
      2) wall_at 1488 540 && continue; goal="$((CELLS - 3)) 41 $((CELLS - 3)) 45" ;;
      4) wall_at 432 540 && continue; goal="2 41 2 45" ;;
      1) wall_at 960 12 && continue; goal="41 3 45 3" ;;
      3) wall_at 960 1068 && continue; goal="41 $((CELLS - 4)) 45 $((CELLS - 4))" ;;
    esac
    walk_to "$goal" || walk_to "$goal" || continue
    key=$(key_of "$side")
    for n in $(seq 1 30); do
      mw_key "$key" 0.3
      mw_shot furn-door >/dev/null
      local changed
      changed=$(mw_diff "$here" "$MW_LAST_SHOT" || true)
      if awk -v d="$changed" 'BEGIN { exit !(d > 0.15) }'; then
        sleep 0.5
        mw_shot furn-next-room >/dev/null
        case $side in 2) KX=$((468 + OFFX)) ;; 4) KX=$((1452 + OFFX)) ;; 1) KY=$((1032 + OFFY)) ;; 3) KY=$((48 + OFFY)) ;; esac
        track furn-arrived || return 1
        return 0
      fi
    done
  done
  return 1
}

thrown=""
for room in 1 2 3 4; do
  mw_shot furn-look >/dev/null
  track furn-look || mw_fail "lost sight of the knight"
  springs=$(springs_in "$MW_LAST_SHOT")
  mw_log "room $room: springs at: $(echo "$springs" | tr '\n' ';')"
  while read -r sx sy dir; do
    [ -n "$sx" ] || continue
    if try_spring "$sx" "$sy" "$dir"; then thrown=yes; break; fi
  done <<<"$springs"
  [ -z "$thrown" ] || break
  next_room || mw_fail "no way out of room $room to look for a spring"
done
[ -n "$thrown" ] || mw_fail "no spring threw the knight in four rooms"

mw_stop
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
